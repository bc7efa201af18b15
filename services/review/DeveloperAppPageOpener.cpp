/*
 * Hands the request to the runtime's store service and keeps no state.
 */
#include "services/review/DeveloperAppPageOpener.h"

#include "engine/device/DeviceServices.h"

namespace Korvane::Marquet::Review {

void DeveloperAppPageOpener::Open() { engine::StoreReview().OpenDeveloperPage(); }

} // namespace Korvane::Marquet::Review
