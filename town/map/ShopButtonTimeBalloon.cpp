/*
 * Keeps a shop's balloon in step with its making state: one stream shows or hides it by the item
 * being made, the other colors it by the time left. SetParts has to come before Awake, which uses
 * the shop id for the displayer and for both subscriptions.
 */
#include "town/map/ShopButtonTimeBalloon.h"

#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Town {

void ShopButtonTimeBalloon::SetParts(int shopId, Store::ShopMakingTimeDisplayer* timeDisplayer,
                                     engine::Image* balloonImage, engine::Image* tailImage) {
    _shopId = shopId;
    _timeDisplayer = timeDisplayer;
    _baloonImage = balloonImage;
    _tailImage = tailImage;
}

void ShopButtonTimeBalloon::Awake() {
    if (_timeDisplayer) _timeDisplayer->Setup(_shopId);
    const auto& making = SaveData::Save::ShopMaking();
    engine::Ref<ShopButtonTimeBalloon> self(this);
    // The balloon's own object switches, so the subscriptions live on past a hide.
    making.OnMakingItemChangedAsObservable(_shopId).Subscribe([self](int32_t item) {
        if (self) self->gameObject()->SetActive(item > 0);
    }).AddTo(this);
    making.OnWaitTimeChangedAsObservable(_shopId).Subscribe([self](engine::TimeSpan t) {
        // Exactly zero counts as ready: one second left gives Running, nothing left gives Ready.
        if (self) self->Tint(t > engine::TimeSpan::Zero() ? Running : Ready);
    }).AddTo(this);
}

void ShopButtonTimeBalloon::Tint(engine::Color color) {
    if (_baloonImage) _baloonImage->SetColor(color);
    if (_tailImage) _tailImage->SetColor(color);
}

} // namespace Korvane::Scripts::Scenes::Town
