#pragma once

#include <memory>

#include "engine/task/Task.h"
#include "foundation/SingletonBase.h"

namespace Korvane::Marquet::Review {

// The in-app review and the game's own store page.
class ReviewRequesterManager : public SingletonBase<ReviewRequesterManager> {
public:
    class IReviewRequester {
    public:
        virtual ~IReviewRequester() = default;
        virtual engine::Task<> ShowInAppReviewDialog() = 0;
        virtual void OpenReviewPage() = 0;
    };

    ReviewRequesterManager() = default;

    engine::Task<> ShowInAppReviewDialogAsync();
    void OpenReviewPage();

private:
    void InitializeIfNeeded();

    std::unique_ptr<IReviewRequester> _requester;
};

} // namespace Korvane::Marquet::Review
