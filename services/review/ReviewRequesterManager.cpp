/*
 * Runs the review flow and opens the product page directly on the device's store service.
 */
#include "services/review/ReviewRequesterManager.h"

#include "engine/device/DeviceServices.h"
#include "engine/task/CancellationToken.h"

namespace Korvane::Marquet::Review {

engine::Task<> ReviewRequesterManager::ShowInAppReviewDialogAsync() {
    try {
        co_await engine::StoreReview().RequestReviewFlowAsync();
    } catch (const engine::OperationCanceledException&) {
        // Must stay ahead of the catch-all, which would otherwise swallow a cancellation.
        throw;
    } catch (...) {
    }
}

void ReviewRequesterManager::OpenReviewPage() { engine::StoreReview().OpenProductPage(); }

} // namespace Korvane::Marquet::Review
