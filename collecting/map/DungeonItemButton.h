#pragma once

#include "data/master/ItemData.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Collecting {

// One item a dungeon can give, in the information panel: a dark shape until it is discovered,
// its name on a tap after.
class DungeonItemButton : public CustomMonoBehaviour {
public:
    DungeonItemButton() = default;
    DungeonItemButton(const DungeonItemButton& other)
        : CustomMonoBehaviour(other), _button(other._button), _iconImage(other._iconImage),
          _rarityLabel(other._rarityLabel), _informationDisplayer(other._informationDisplayer) {}

    void SetParts(UI::CustomButton* button, engine::Image* icon, engine::Label* rarity,
                  Common::ItemInformationDisplayer* information) {
        _button = button;
        _iconImage = icon;
        _rarityLabel = rarity;
        _informationDisplayer = information;
    }
    void Setup(const MasterData::ItemData& itemData, int rarityRank);
    const MasterData::ItemData* itemData() const { return _itemData; }
    engine::Image* iconImage() const { return _iconImage.get(); }
    engine::Label* rarityLabel() const { return _rarityLabel.get(); }

    // The rarity caption of a rank: super rare from 3, rare at 2, none below.
    static std::string RarityText(int rarityRank);

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Label> _rarityLabel;
    engine::Ref<Common::ItemInformationDisplayer> _informationDisplayer;
    const MasterData::ItemData* _itemData = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Collecting
