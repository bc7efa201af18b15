#pragma once

#include "services/review/ReviewRequesterManager.h"

namespace Korvane::Marquet::Review {

// A review that does nothing.
class DummyReviewRequester : public ReviewRequesterManager::IReviewRequester {
public:
    engine::Task<> ShowInAppReviewDialog() override { co_return; }
    void OpenReviewPage() override {}
};

} // namespace Korvane::Marquet::Review
