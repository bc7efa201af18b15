/*
 * Draws one recipe row as bought or unbought and moves it from one state to the other. Setup binds
 * the recipe and picks the state from the save data; a tap on an unbought row goes out as a
 * RecipeClickMessage, and a RecipePurchasedMessage for the same recipe brings the row back through
 * Setup under a fading cover.
 */
#include "town/recipes/RecipeListCell.h"

#include <string>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/InstantMessage.h"
#include "town/recipes/RecipeClickMessage.h"
#include "town/recipes/RecipePurchasedMessage.h"

namespace Korvane::Scripts::Scenes::Collecting {

using SaveData::Save;

void RecipeListCell::SetParts(const Parts& parts) {
    _button = parts.button;
    _beforePurchaseNode = parts.beforePurchaseNode;
    _afterPurchaseNode = parts.afterPurchaseNode;
    _coverImage = parts.coverImage;
    _itemIcon = parts.itemIcon;
    _informationDisplayer = parts.informationDisplayer;
    _titleLabel = parts.titleLabel;
    _priceLabel = parts.priceLabel;
    _newMark = parts.newMark;
    _nameLabel = parts.nameLabel;
    _materialsNode = parts.materialsNode;
}

void RecipeListCell::Awake() {
    if (_coverImage) _coverImage->gameObject()->SetActive(false);
    engine::Ref<RecipeListCell> self(this);
    if (_button) {
        _button->OnClickAsObservable().Subscribe([self](engine::Unit) {
            if (self) self->OnTap();
        }).AddTo(this);
    }
    Main::MessageSystem::Receive<Store::RecipePurchasedMessage>().Subscribe([self](const Store::RecipePurchasedMessage& m) {
        // Each row that has run Awake hears each purchase, so the ids decide which one redraws; a
        // row without a recipe yet ignores it.
        if (self && self->_recipe && m.RecipeData->Id() == self->_recipe->Id()) self->ShowAsPurchased();
    }).AddTo(this);
}

// Can run again on the same row, so both nodes and the icon color are set on either path instead
// of relying on what the last recipe left.
void RecipeListCell::Setup(const MasterData::RecipeData& recipeData) {
    _recipe = &recipeData;
    const auto& item = MasterData::MD::Item().GetData(recipeData.ItemId());
    if (_informationDisplayer) _informationDisplayer->Display(item);
    const bool bought = Save::Recipes().IsPurchased(recipeData.Id());
    if (_beforePurchaseNode) _beforePurchaseNode->SetActive(!bought);
    if (_afterPurchaseNode) _afterPurchaseNode->SetActive(bought);
    if (bought) {
        if (_nameLabel) _nameLabel->SetText(item.Name().Get());
        if (_itemIcon) _itemIcon->SetColor(engine::Color::white());
        std::vector<Common::ItemInformationDisplayer*> displays;
        if (_materialsNode) displays = _materialsNode->GetComponentsInChildren<Common::ItemInformationDisplayer>(true);
        const auto materials = recipeData.GetMaterials();
        // Goes over the slots, not the materials: with 3 slots and 2 materials, slots 0 and 1 are
        // filled and slot 2 is hidden. A slot hidden here is switched on again when a later recipe
        // needs it.
        for (std::size_t i = 0; i < displays.size(); ++i) {
            if (i >= materials.size()) {
                displays[i]->gameObject()->SetActive(false);
                continue;
            }
            displays[i]->Display(MasterData::MD::Item().GetData(materials[i].first));
            if (auto* amount = displays[i]->gameObject()->GetComponentInChildren<engine::Label>(true)) {
                amount->SetText(std::to_string(materials[i].second));
            }
            displays[i]->gameObject()->SetActive(true);
        }
        return;
    }
    if (_titleLabel) _titleLabel->SetText(recipeData.Name());
    if (_priceLabel) _priceLabel->SetText(recipeData.Price().ToString());
    if (_itemIcon) _itemIcon->SetColor(Silhouette);
    if (_newMark) _newMark->SetActive(Save::Recipes().IsNew(recipeData.Id()));
}

void RecipeListCell::OnTap() {
    if (!_recipe) return;
    if (_newMark) _newMark->SetActive(false);
    // The new flag goes on the first tap, whether or not a purchase follows.
    Save::Recipes().SetNew(_recipe->Id(), false);
    if (Save::Recipes().IsPurchased(_recipe->Id())) {
        Common::InstantMessage::Show(StringExtensions::Localized("Recipe/Purchased"), transform()->position(), nullptr,
                                     NoticeSeconds);
        return;
    }
    Main::MessageSystem::Publish(Store::RecipeClickMessage(*_recipe));
}

// Relies on the caller having checked _recipe, and on the purchase being saved already, since
// Setup asks the save data which state to draw.
void RecipeListCell::ShowAsPurchased() {
    if (_coverImage) _coverImage->gameObject()->SetActive(true);
    Setup(*_recipe);
    if (!_coverImage) return;
    engine::Color c = _coverImage->color();
    // The last fade left alpha at 0, so it goes back to full before the next one starts.
    c.a = 1;
    _coverImage->SetColor(c);
    // The callback keeps its own reference to the cover and tests it, as the image may be gone
    // when the fade ends.
    engine::Ref<engine::Image> cover(_coverImage.get());
    engine::DOFade(_coverImage.get(), 0, CoverFade)
        .SetEase(engine::Ease::InQuad)
        .SetLink(gameObject())
        .OnComplete([cover] {
            if (cover) cover->gameObject()->SetActive(false);
        });
}

} // namespace Korvane::Scripts::Scenes::Collecting
