/*
 * Declares the icon that the result window clones from a template, once per kind of item. The
 * template gets its pieces through SetParts, the copy constructor hands them on to the clone, and
 * Setup then gives the clone its item.
 */
#pragma once

#include "data/master/ItemData.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::_02_Collecting::Result {

// One kind of item brought back: icon, name, amount and rarity.
class CollectedItemIcon : public CustomMonoBehaviour {
public:
    // Pieces left null are skipped when the icon is filled, and without a button there is no click
    // handling.
    struct Parts {
        UI::CustomButton* button = nullptr;
        engine::Image* icon = nullptr;
        engine::Label* name = nullptr;
        engine::Label* amount = nullptr;
        engine::Label* rarity = nullptr;
    };

    CollectedItemIcon() = default;
    // Leaves out the item, so a copy has none until its own Setup. A new piece must be added here
    // by hand, or clones will lack it.
    CollectedItemIcon(const CollectedItemIcon& other)
        : CustomMonoBehaviour(other), _button(other._button), _icon(other._icon), _nameLabel(other._nameLabel),
          _amountLabel(other._amountLabel), _rarityLabel(other._rarityLabel) {}

    void SetParts(const Parts& parts);
    void Setup(const MasterData::ItemData& itemData, int amount, int rarityRank);
    const MasterData::ItemData* ItemData() const { return _itemData; }
    engine::Label* amountLabel() const { return _amountLabel.get(); }
    engine::Label* rarityLabel() const { return _rarityLabel.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<engine::Label> _amountLabel;
    engine::Ref<engine::Label> _rarityLabel;
    // Not owned, and null until Setup.
    const MasterData::ItemData* _itemData = nullptr;
};

} // namespace Korvane::Scripts::Scenes::_02_Collecting::Result
