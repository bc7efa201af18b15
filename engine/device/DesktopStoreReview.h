#pragma once

#include "engine/device/IStoreReview.h"
#include "engine/device/IUrlOpener.h"
#include "engine/device/StorePageSettings.h"

namespace engine {

// A desktop has no app store to review in: the flow ends at once with StoreNotFound. The pages
// are the configured addresses, opened with the system.
class DesktopStoreReview : public IStoreReview {
public:
    // Without an opener, the engine's URL opener at the time of each call; a given one must
    // outlive this object.
    explicit DesktopStoreReview(StorePageSettings settings, IUrlOpener* opener = nullptr)
        : _settings(std::move(settings)), _opener(opener)
    {
    }

    void RequestReviewFlow(std::function<void(ReviewFlowResult)> onDone) override;
    bool OpenProductPage() override { return Open(_settings.productPage); }
    bool OpenDeveloperPage() override { return Open(_settings.developerPage); }
    const StorePageSettings& Settings() const { return _settings; }
    void SetSettings(StorePageSettings settings) { _settings = std::move(settings); }

private:
    bool Open(const std::string& address);

    StorePageSettings _settings;
    IUrlOpener* _opener;
};

} // namespace engine
