#pragma once

#include "services/review/ReviewRequesterManager.h"

namespace Korvane::Marquet::Review {

// The review over the runtime's store review: the request step, then the launch step.
class AndroidReviewRequester : public ReviewRequesterManager::IReviewRequester {
public:
    engine::Task<> ShowInAppReviewDialog() override;
    void OpenReviewPage() override;
};

} // namespace Korvane::Marquet::Review
