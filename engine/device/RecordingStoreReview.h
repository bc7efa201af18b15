/*
 * Counts review and page requests without opening anything. The flow ends inside the call with the
 * result set beforehand, Completed by default, and both pages report success.
 */
#pragma once

#include "engine/device/IStoreReview.h"

namespace engine {

class RecordingStoreReview : public IStoreReview {
public:
    void RequestReviewFlow(std::function<void(ReviewFlowResult)> onDone) override
    {
        // Counted before the callback runs, so a callback that reads the count already sees this
        // request.
        ++_reviewFlowCount;
        if (onDone)
            onDone(_result);
    }
    bool OpenProductPage() override
    {
        ++_productPageCount;
        return true;
    }
    bool OpenDeveloperPage() override
    {
        ++_developerPageCount;
        return true;
    }

    void SetReviewFlowResult(ReviewFlowResult result) { _result = result; }
    int ReviewFlowCount() const { return _reviewFlowCount; }
    int ProductPageCount() const { return _productPageCount; }
    int DeveloperPageCount() const { return _developerPageCount; }

private:
    ReviewFlowResult _result = ReviewFlowResult::Completed;
    int _reviewFlowCount = 0;
    int _productPageCount = 0;
    int _developerPageCount = 0;
};

} // namespace engine
