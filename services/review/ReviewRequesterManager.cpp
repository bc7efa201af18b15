#include "services/review/ReviewRequesterManager.h"

#include "services/review/ReviewRequesterFactory.h"

namespace Korvane::Marquet::Review {

void ReviewRequesterManager::InitializeIfNeeded() {
    if (!_requester) _requester = ReviewRequesterFactory::CreateRequester();
}

engine::Task<> ReviewRequesterManager::ShowInAppReviewDialogAsync() {
    InitializeIfNeeded();
    co_await _requester->ShowInAppReviewDialog();
}

void ReviewRequesterManager::OpenReviewPage() {
    InitializeIfNeeded();
    _requester->OpenReviewPage();
}

} // namespace Korvane::Marquet::Review
