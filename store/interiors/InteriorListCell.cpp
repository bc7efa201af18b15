/*
 * Fills one row from a master interior and announces a tap on it. Setup may run again on the same
 * cell for another interior, replacing both the picture and the subscription; UpdateDisplay alone
 * refreshes the picture and keeps the subscription.
 */
#include "store/interiors/InteriorListCell.h"

#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/SpriteManager.h"
#include "store/interiors/InteriorClickMessage.h"

namespace Korvane::Scripts::Scenes::Store {

void InteriorListCell::SetParts(const Parts& parts) {
    _button = parts.button;
    _check = parts.check;
    _newMark = parts.newMark;
    _icon = parts.icon;
    _nameLabel = parts.nameLabel;
    _priceLabel = parts.priceLabel;
}

void InteriorListCell::Setup(const MasterData::InteriorData& interior) {
    _interior = &interior;
    UpdateDisplay();
    // The earlier interior's subscription ends here, or one tap could announce two interiors.
    _disposable.Dispose();
    if (!_button) return;
    // Captured by value, so the lambda needs no access to the cell.
    const MasterData::InteriorData* shown = _interior;
    _disposable = _button->OnClickAsObservable().Subscribe(
        [shown](engine::Unit) { Main::MessageSystem::Publish(InteriorClickMessage{shown}); });
}

void InteriorListCell::UpdateDisplay() {
    if (!_interior) return;
    if (_check) _check->SetActive(false);
    if (_icon) _icon->SetSprite(Utility::SpriteManager::GetAtlasSprite(_interior->IconFileName()));
    if (_nameLabel) _nameLabel->SetText(_interior->Name());
    if (_priceLabel) _priceLabel->SetText(_interior->Price().ToString());
    if (_newMark) _newMark->gameObject()->SetActive(SaveData::Save::StoreInteriors().IsNew(_interior->Id()));
}

} // namespace Korvane::Scripts::Scenes::Store
