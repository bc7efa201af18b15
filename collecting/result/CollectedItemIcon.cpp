/*
 * Fills one result icon from an item's master data and answers a click with the item's name in a
 * short message. Awake wires the click before any item is known, so the handler looks the item up
 * when the click comes. Setup supplies it.
 */
#include "collecting/result/CollectedItemIcon.h"

#include <string>

#include "collecting/map/DungeonItemButton.h"
#include "data/save/Save.h"
#include "foundation/ui/InstantMessage.h"

namespace Korvane::Scripts::Scenes::_02_Collecting::Result {

void CollectedItemIcon::SetParts(const Parts& parts) {
    _button = parts.button;
    _icon = parts.icon;
    _nameLabel = parts.name;
    _amountLabel = parts.amount;
    _rarityLabel = parts.rarity;
}

void CollectedItemIcon::Awake() {
    if (!_button) return;
    _button->OnClickAsObservable()
        .Where([this](engine::Unit) { return _itemData && SaveData::Save::Items().IsVisible(_itemData->Id()); })
        .Subscribe([this](engine::Unit) {
            Common::InstantMessage::Show(_itemData->Name().Get(), transform()->position() + engine::Vector3{0, 100, 0},
                                         nullptr, 0.5f);
        })
        .AddTo(this);
}

void CollectedItemIcon::Setup(const MasterData::ItemData& itemData, int amount, int rarityRank) {
    // Keeps the address, so the item data must outlive the icon.
    _itemData = &itemData;
    if (_icon) _icon->SetSprite(itemData.GetIcon());
    if (_nameLabel) _nameLabel->SetText(itemData.Name().Get());
    if (_amountLabel) _amountLabel->SetText(std::to_string(amount));
    if (_rarityLabel) _rarityLabel->SetText(Collecting::DungeonItemButton::RarityText(rarityRank));
}

} // namespace Korvane::Scripts::Scenes::_02_Collecting::Result
