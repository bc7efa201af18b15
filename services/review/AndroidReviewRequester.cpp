#include "services/review/AndroidReviewRequester.h"

#include "engine/device/DeviceServices.h"

namespace Korvane::Marquet::Review {

// The runtime's flow runs request and launch as one; a request that fails (no store on this
// device, for one) ends it without a dialog and without opening the page instead.
engine::Task<> AndroidReviewRequester::ShowInAppReviewDialog() { co_await engine::StoreReview().RequestReviewFlowAsync(); }

void AndroidReviewRequester::OpenReviewPage() { engine::StoreReview().OpenProductPage(); }

} // namespace Korvane::Marquet::Review
