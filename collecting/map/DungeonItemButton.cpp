/*
 * Fills one item slot of the dungeon panel and answers taps on it. Setup stores the item and sets
 * its icon, tint and rarity caption, while the tap handler from Awake reads the stored item later,
 * so one subscription serves each item the slot shows in turn.
 */
#include "collecting/map/DungeonItemButton.h"

#include "data/save/Save.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/InstantMessage.h"

namespace Korvane::Scripts::Scenes::Collecting {

using SaveData::Save;

std::string DungeonItemButton::RarityText(int rarityRank) {
    if (rarityRank >= 3) return StringExtensions::Localized("DungeonItemButton/SuperRare");
    if (rarityRank == 2) return StringExtensions::Localized("DungeonItemButton/Rare");
    return "";
}

void DungeonItemButton::Awake() {
    if (!_button) return;
    // The filter runs at each tap: it drops taps before the first Setup and on undiscovered items.
    _button->OnClickAsObservable()
        .Where([this](engine::Unit) { return _itemData && Save::Items().IsVisible(_itemData->Id()); })
        .Subscribe([this](engine::Unit) {
            Common::InstantMessage::Show(_itemData->Name().Get(), transform()->position() + engine::Vector3{0, 100, 0},
                                         nullptr, 0.5f);
        })
        .AddTo(this);
}

void DungeonItemButton::Setup(const MasterData::ItemData& itemData, int rarityRank) {
    // Keeps a pointer and no copy, so the item data must outlive its use here.
    _itemData = &itemData;
    if (_informationDisplayer) _informationDisplayer->Display(itemData);
    // An undiscovered item is tinted black at 40 percent opacity.
    if (_iconImage)
        _iconImage->SetColor(Save::Items().IsVisible(itemData.Id()) ? engine::Color::white()
                                                                    : engine::Color{0, 0, 0, 0.4f});
    if (_rarityLabel) _rarityLabel->SetText(RarityText(rarityRank));
}

} // namespace Korvane::Scripts::Scenes::Collecting
