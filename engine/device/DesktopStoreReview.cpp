/*
 * Reports StoreNotFound for a review flow, inside the call itself, and passes a non-empty address
 * to a URL opener.
 */
#include "engine/device/DesktopStoreReview.h"

#include "engine/device/DeviceServices.h"

namespace engine {

void DesktopStoreReview::RequestReviewFlow(std::function<void(ReviewFlowResult)> onDone)
{
    if (onDone)
        onDone(ReviewFlowResult::StoreNotFound);
}

bool DesktopStoreReview::Open(const std::string& address)
{
    if (address.empty())
        return false;
    // An opener held by this object takes precedence over UrlOpener().
    IUrlOpener& opener = _opener ? *_opener : UrlOpener();
    return opener.Open(address);
}

} // namespace engine
