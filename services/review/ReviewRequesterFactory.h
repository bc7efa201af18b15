/*
 * Builds the Android review requester and hands sole ownership to the caller, who sees just the
 * interface.
 */
#pragma once

#include <memory>

#include "services/review/AndroidReviewRequester.h"

namespace Korvane::Marquet::Review {

class ReviewRequesterFactory {
public:
    ReviewRequesterFactory() = delete;

    static std::unique_ptr<ReviewRequesterManager::IReviewRequester> CreateRequester() {
        return std::make_unique<AndroidReviewRequester>();
    }
};

} // namespace Korvane::Marquet::Review
