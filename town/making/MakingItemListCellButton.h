/*
 * Holds one slot of the making list: the widgets it draws with, the item it stands for and a
 * pointer to a recipe. The cell template hands over the widgets through SetParts, while Setup
 * gives the slot its product. The widgets are kept as engine::Ref members, and the accessors
 * return them as raw pointers that the caller does not own.
 */
#pragma once

#include "data/master/ItemData.h"
#include "data/master/RecipeData.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "store/windows/BonusNormDisplayer.h"

namespace Korvane::Scripts::Scenes::Store {

// One product of the making list: a first tap selects it, a second decides it when the
// materials for one unit are there. An empty slot is invisible and takes no taps.
class MakingItemListCellButton : public CustomMonoBehaviour {
public:
    static constexpr engine::Color Available{1, 1, 1, 1};
    // Alpha stays 1, so a slot in this tint turns dark without becoming transparent.
    static constexpr engine::Color Short{0.4f, 0.4f, 0.4f, 1};
    static constexpr float NoStockRise = 100;
    static constexpr float NoStockSeconds = 0.5f;

    MakingItemListCellButton() = default;
    MakingItemListCellButton(const MakingItemListCellButton&) = default;

    void Setup(const MasterData::ItemData& itemData);

    // The cell template fills this struct by position, so the order of the fields is part of the
    // contract with it.
    struct Parts {
        Common::ItemInformationDisplayer* informationDisplayer;
        engine::Image* iconImage;
        UI::CustomButton* button;
        engine::GameObject* selectedFrame;
        engine::CanvasGroup* canvasGroup;
        // Has a default, so a layout without a bonus gauge can leave it out and the accessor then
        // gives null.
        BonusNormDisplayer* bonusNormDisplayer = nullptr;
    };
    void SetParts(const Parts& parts);

    const MasterData::ItemData& itemData() const { return _itemData; }
    UI::CustomButton* button() const { return _button.get(); }
    engine::GameObject* selectedFrame() const { return _selectedFrame.get(); }
    engine::Image* iconImage() const { return _iconImage.get(); }
    BonusNormDisplayer* bonusNormDisplayer() const { return _bonusNormDisplayer.get(); }

protected:
    void Awake() override;

private:
    void OnClick();
    void Decide();
    bool MaterialsInStock() const;

    engine::Ref<Common::ItemInformationDisplayer> _informationDisplayer;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::GameObject> _selectedFrame;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<BonusNormDisplayer> _bonusNormDisplayer;
    // Starts as the empty item, so itemData() has something valid to refer to before a product is
    // set.
    MasterData::ItemData _itemData = MasterData::ItemData::Empty();
    // Points at the recipe instead of copying it, so the master data has to outlive the slot.
    const MasterData::RecipeData* _recipeData = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
