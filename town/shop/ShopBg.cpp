/*
 * Redraws the shop's room each time the screen's shop stream delivers a shop: background, keeper's
 * picture and walking keeper. SetParts must come before Awake, which subscribes to the screen and
 * does nothing without one.
 */
#include "town/shop/ShopBg.h"

#include <string>

#include "foundation/SpriteManager.h"
#include "town/shop/ShopScreen.h"

namespace Korvane::Scripts::Scenes::Town {

void ShopBg::SetParts(ShopScreen* shopScreen, engine::Image* bgImage, engine::Image* masterPicture,
                      Common::ImageCharacter* masterCharacter) {
    _shopScreen = shopScreen;
    _bgImage = bgImage;
    _masterPicture = masterPicture;
    _masterCharacter = masterCharacter;
}

void ShopBg::Awake() {
    if (!_shopScreen) return;
    engine::Ref<ShopBg> self(this);
    _shopScreen->ShopDataObservable().Subscribe([self](const MasterData::ShopData* shop) {
        // A null shop leaves the previous room as it is.
        if (!self || !shop) return;
        // The id picks the sprites by name: shop 2 uses "shop_bg_2" and "shop_master_2".
        const std::string id = std::to_string(shop->Id());
        if (self->_bgImage) self->_bgImage->SetSprite(Utility::SpriteManager::GetSprite("shop_bg_" + id));
        if (auto* picture = self->_masterPicture.get()) {
            picture->SetSprite(Utility::SpriteManager::GetSprite("shop_master_" + id));
            // Follows SetSprite because the size is taken from the sprite just set.
            picture->SetNativeSize();
        }
        if (self->_masterCharacter) {
            self->_masterCharacter->InitializePlayIfNeeded(shop->CharacterId(), Common::CharacterAnimatorState::WalkDown);
        }
        // Off and on again, so that the picture's show effects run for the new keeper.
        if (self->_masterPicture) {
            self->_masterPicture->gameObject()->SetActive(false);
            self->_masterPicture->gameObject()->SetActive(true);
        }
    }).AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Town
