/*
 * Builds the recipe window and its row as object trees in code and registers a builder for each
 * under its asset path. The builders create the widgets first, then pass them to the components
 * through SetParts or SetScroller. The window holds the list but no rows: RecipeList loads the row
 * template by its own path, which is why the two are registered separately.
 */
#include "town/recipes/RecipeListTemplates.h"

#include <memory>
#include <string>

#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/ShellLayout.h"
#include "foundation/effects/NewMark.h"
#include "town/TownLayout.h"
#include "town/recipes/RecipeList.h"
#include "town/recipes/RecipeListCell.h"
#include "town/recipes/RecipeListWindow.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::ItemInformationDisplayer;
using Common::ShellLayout;
using Town::TownLayout;
using engine::GameObject;
using engine::RectTransform;

constexpr float RowHeight = 170;
// The most materials a bought row can show; RecipeListCell hides the slots a recipe leaves over.
constexpr int MaterialSlots = 3;

std::unique_ptr<GameObject> BuildCell() {
    auto root = GameObject::CreateDetached("RecipeListCell");
    auto* rt = root->AddComponent<RectTransform>();
    // The x anchors stretch the row over its parent's width, so the width delta is 0. The y
    // anchors meet at one point, which makes the delta there the real height, the number
    // RecipeList reads from the prefab and gives the scroller.
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetSizeDelta({0, RowHeight});
    // 170 - 12 = 158 high, so the visible plate is a little shorter than the row and neighbours
    // don't touch.
    RectTransform* body = ShellLayout::Node(rt, "Body", {0, 0}, {600, RowHeight - 12});
    engine::Image* plate = ShellLayout::Picture(body, "ui_button_secondary", true);
    plate->SetColor({1, 1, 1, 0.55f});
    auto* button = body->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(plate);
    button->SetScaleOnPressed(false);
    // Sits on the body and not under either state's node, so it stays visible in both and only its
    // color changes.
    engine::Image* icon = TownLayout::Icon(body, "ItemIcon", {-225, 0}, {120, 120});
    auto* facts = body->gameObject()->AddComponent<ItemInformationDisplayer>();
    facts->SetIcon(icon);

    // This node and AfterPurchase fill the same body; RecipeListCell shows one of them at a time.
    RectTransform* before = ShellLayout::Stretch(body, "BeforePurchase");
    engine::Label* title = TownLayout::Line(before, "Title", {50, 28}, {400, 48}, 32);
    title->SetAlignment(engine::TextAnchor::MiddleLeft);
    TownLayout::Icon(before, "CoinIcon", {-130, -30}, {40, 40}, "icon_coin");
    engine::Label* price = TownLayout::Line(before, "Price", {70, -30}, {360, 44}, 30);
    price->SetAlignment(engine::TextAnchor::MiddleLeft);
    RectTransform* mark = ShellLayout::Node(before, "NewMark", {252, 52}, {72, 40});
    ShellLayout::Picture(mark, "ui_new_mark")->SetRaycastTarget(false);
    mark->gameObject()->AddComponent<Common::NewMark>();

    RectTransform* after = ShellLayout::Stretch(body, "AfterPurchase");
    engine::Label* name = TownLayout::Line(after, "Name", {50, 36}, {400, 46}, 32);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The cell searches for displayers under this node alone, which leaves out the one on the body
    // that shows the product.
    RectTransform* materials = ShellLayout::Node(after, "Materials", {50, -30}, {400, 70});
    for (int i = 0; i < MaterialSlots; ++i) {
        // The slots are centred at x = -140, -10 and 120; each is 120 wide, so a gap of 10 stays
        // between them.
        RectTransform* slot =
            ShellLayout::Node(materials, "Material" + std::to_string(i + 1), {-140.0f + 130.0f * static_cast<float>(i), 0}, {120, 64});
        // The amount comes first: a material's first label is its per-unit amount.
        engine::Label* amount = TownLayout::Line(slot, "Amount", {30, 0}, {60, 40}, 26);
        amount->SetAlignment(engine::TextAnchor::MiddleLeft);
        engine::Image* materialIcon = TownLayout::Icon(slot, "Icon", {-26, 0}, {56, 56});
        slot->gameObject()->AddComponent<ItemInformationDisplayer>()->SetIcon(materialIcon);
    }

    // Comes after the other children so that it draws over both states; it takes no raycasts, so
    // it doesn't block taps on the row while it fades.
    engine::Image* cover = ShellLayout::Picture(ShellLayout::Stretch(body, "Cover"), "white_chip");
    cover->SetRaycastTarget(false);

    // The values follow the field order of RecipeListCell::Parts.
    root->AddComponent<Collecting::RecipeListCell>()->SetParts({button, before->gameObject(), after->gameObject(), cover,
                                                                icon, facts, title, price, mark->gameObject(), name,
                                                                materials->gameObject()});
    return root;
}

std::unique_ptr<GameObject> BuildWindow() {
    auto root = GameObject::CreateDetached("RecipeListWindow");
    TownLayout::Window w = TownLayout::Shell(root.get(), {660, 1000}, {0, 40});
    auto* window = root->AddComponent<RecipeListWindow>();
    TownLayout::Line(w.panel, "Title", {0, 440}, {480, 60}, 38, "Town/RecipeListTitle");
    UI::CustomButton* close = TownLayout::CloseButton(w.panel, {282, 452});
    ScrollerController* scroller = TownLayout::List(w.panel, "RecipeList", {0, -30}, {620, 880});
    auto* list = scroller->gameObject()->AddComponent<RecipeList>();
    list->SetScroller(scroller);
    window->SetParts(close, list);
    return root;
}

} // namespace

void RecipeListTemplates::Register() {
    // These are the same constants that RecipeListWindow::Create and RecipeList pass to
    // LoadPrefab, so the paths can't drift apart.
    engine::TemplateRegistry::RegisterGlobal(std::string(RecipeListWindow::AssetPath), &BuildWindow);
    engine::TemplateRegistry::RegisterGlobal(std::string(Collecting::RecipeListCell::AssetPath), &BuildCell);
}

} // namespace Korvane::Scripts::Scenes::Store
