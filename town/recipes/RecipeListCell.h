/*
 * Declares the list row that ties one recipe to its widgets. SetParts comes before Awake, which
 * hides the cover and subscribes to the button; Setup then binds a recipe, and taps and purchase
 * messages act on the one bound last.
 */
#pragma once

#include <string_view>
#include <vector>

#include "data/master/RecipeData.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListCellView.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Collecting {

// A row of the recipe list: an unbought recipe with its price and a silhouette of the product,
// or a bought one with the product and its materials. A purchase redraws the row under a cover
// that fades out.
class RecipeListCell : public engine::ListCellView {
public:
    // Serves both as the key the template is registered under and as the path RecipeList loads the
    // row from.
    static constexpr std::string_view AssetPath = "Prefabs/RecipeListCell.prefab";
    // Black at 0.55 alpha, put on the icon of an unbought product; Setup returns the icon to white
    // once it is bought.
    static constexpr engine::Color Silhouette{0, 0, 0, 0.55f};
    static constexpr float CoverFade = 1.0f;
    static constexpr float NoticeSeconds = 0.5f;

    RecipeListCell() = default;
    RecipeListCell(const RecipeListCell&) = default;

    // Keeps the address of `recipeData`, so the record has to outlive its use by the row.
    void Setup(const MasterData::RecipeData& recipeData);

    // Filled by position in RecipeListTemplates, so the field order matters: swapping two fields
    // of one type, such as the before and after nodes, still compiles but crosses the widgets.
    struct Parts {
        UI::CustomButton* button;
        engine::GameObject* beforePurchaseNode;
        engine::GameObject* afterPurchaseNode;
        engine::Image* coverImage;
        engine::Image* itemIcon;
        Common::ItemInformationDisplayer* informationDisplayer;
        engine::Label* titleLabel;
        engine::Label* priceLabel;
        engine::GameObject* newMark;
        engine::Label* nameLabel;
        engine::GameObject* materialsNode;
    };
    void SetParts(const Parts& parts);

    const MasterData::RecipeData* recipe() const { return _recipe; }
    UI::CustomButton* button() const { return _button.get(); }
    engine::GameObject* beforePurchaseNode() const { return _beforePurchaseNode.get(); }
    engine::GameObject* afterPurchaseNode() const { return _afterPurchaseNode.get(); }
    engine::GameObject* newMark() const { return _newMark.get(); }
    engine::Image* coverImage() const { return _coverImage.get(); }
    engine::Image* itemIcon() const { return _itemIcon.get(); }

protected:
    void Awake() override;

private:
    void OnTap();
    void ShowAsPurchased();

    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::GameObject> _beforePurchaseNode;
    engine::Ref<engine::GameObject> _afterPurchaseNode;
    engine::Ref<engine::Image> _coverImage;
    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<Common::ItemInformationDisplayer> _informationDisplayer;
    engine::Ref<engine::Label> _titleLabel;
    engine::Ref<engine::Label> _priceLabel;
    engine::Ref<engine::GameObject> _newMark;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<engine::GameObject> _materialsNode;
    // Null until the first Setup; taps and purchase messages do nothing until then.
    const MasterData::RecipeData* _recipe = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Collecting
