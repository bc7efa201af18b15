#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "engine/device/ReviewFlowResult.h"
#include "engine/task/Task.h"

namespace engine {

// The in-app review flow and the store's pages.
class IStoreReview : public EngineService {
public:
    // Runs the review flow to its end; `onDone` receives how it ended.
    virtual void RequestReviewFlow(std::function<void(ReviewFlowResult)> onDone) = 0;
    // Opens the page with the system; false when no page is configured or it could not be opened.
    virtual bool OpenProductPage() = 0;
    virtual bool OpenDeveloperPage() = 0;

    // RequestReviewFlow as a task that ends with the flow.
    Task<ReviewFlowResult> RequestReviewFlowAsync();
};

} // namespace engine
