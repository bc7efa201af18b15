#pragma once

#include "engine/task/Task.h"
#include "foundation/SingletonBase.h"

namespace Korvane::Marquet::Review {

// The in-app review and the game's own store page, through the device's store service: a page
// opens only where one is configured.
class ReviewRequesterManager : public SingletonBase<ReviewRequesterManager> {
public:
    ReviewRequesterManager() = default;

    // Runs the review flow to its end; its errors end it silently.
    engine::Task<> ShowInAppReviewDialogAsync();
    // Returns at once.
    void OpenReviewPage();
};

} // namespace Korvane::Marquet::Review
