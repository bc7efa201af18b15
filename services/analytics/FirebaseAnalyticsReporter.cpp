/*
 * Gives start-up an awaitable step whose body has no suspension point.
 */
#include "services/analytics/FirebaseAnalyticsReporter.h"

namespace Korvane::Marquet::Analytics {

engine::Task<> FirebaseAnalyticsReporter::InitializeAsync() { co_return; }

} // namespace Korvane::Marquet::Analytics
