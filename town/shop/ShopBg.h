#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/ImageCharacter.h"

namespace Korvane::Scripts::Scenes::Town {

class ShopScreen;

// The shop's room behind the screen: its background, the keeper's picture and the keeper
// walking in place.
class ShopBg : public CustomMonoBehaviour {
public:
    ShopBg() = default;
    ShopBg(const ShopBg&) = default;

    void SetParts(ShopScreen* shopScreen, engine::Image* bgImage, engine::Image* masterPicture,
                  Common::ImageCharacter* masterCharacter);

    engine::Image* bgImage() const { return _bgImage.get(); }
    engine::Image* masterPicture() const { return _masterPicture.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<ShopScreen> _shopScreen;
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Image> _masterPicture;
    engine::Ref<Common::ImageCharacter> _masterCharacter;
};

} // namespace Korvane::Scripts::Scenes::Town
