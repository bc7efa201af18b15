/*
 * Turns the callback form of the review flow into a task that completes with its result.
 */
#include "engine/device/IStoreReview.h"

#include "engine/task/TaskCompletionSource.h"

namespace engine {

Task<ReviewFlowResult> IStoreReview::RequestReviewFlowAsync()
{
    TaskCompletionSource<ReviewFlowResult> done;
    RequestReviewFlow([done](ReviewFlowResult result) mutable { done.TrySetResult(result); });
    return done.Task();
}

} // namespace engine
