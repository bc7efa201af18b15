/*
 * Builds in code the prefabs for choosing a making job: the select window with its information
 * panel, the list row, and the detail window with the amount counter. Each builder creates a
 * detached root, lays out its nodes, adds the components and hands them their widgets through
 * SetParts. Register binds the builders to the asset paths under which the windows and cells are
 * loaded, so it has to run before the first of them is created. Facts, Needs and StepButton hold
 * the pieces that recur.
 */
#include "town/making/MakingSelectTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ShellLayout.h"
#include "foundation/ui/TemplateLayout.h"
#include "store/StoreLayout.h"
#include "store/windows/BonusNormDisplayer.h"
#include "town/TownLayout.h"
#include "town/making/MakingAmountCounter.h"
#include "town/making/MakingDetailWindow.h"
#include "town/making/MakingInformationDisplayer.h"
#include "town/making/MakingItemInformationWindow.h"
#include "town/making/MakingItemList.h"
#include "town/making/MakingItemListCell.h"
#include "town/making/MakingItemSelectWindow.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::ItemInformationDisplayer;
using Common::ShellLayout;
using Town::TownLayout;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color Gold = engine::Color::FromRgba32(232, 185, 58);
constexpr float CellHeight = 184;
// 450 / 184 is about 2.4, so at most two whole cells fit in view and the rest is reached by
// scrolling.
constexpr float ListHeight = 450;
constexpr float SlotWidth = 150;
constexpr float SlotIcon = 100;
// The slot positions in Needs use i - 1, which centres a row of exactly three. Another count needs
// another offset.
constexpr int MaterialSlots = 3;
constexpr float MaterialSpacing = 190;

// Adds the displayer to the given object, which is the node that groups the icon and the name, and
// returns it so that callers can attach more, such as a stock label.
ItemInformationDisplayer* Facts(engine::GameObject* go, engine::Image* icon, engine::Label* name) {
    auto* facts = go->AddComponent<ItemInformationDisplayer>();
    facts->SetIcon(icon);
    facts->SetNameLabel(name);
    return facts;
}

// The materials of a recipe in a row, each with need / stock under it, and the time below.
Common::MakingInformationDisplayer* Needs(engine::Transform* parent, float y, float timeY) {
    RectTransform* row = ShellLayout::Node(parent, "Materials", {0, y}, {600, 150});
    std::vector<ItemInformationDisplayer*> materials;
    std::vector<engine::Label*> stocks;
    for (int i = 0; i < MaterialSlots; ++i) {
        // The slots sit at -190, 0 and 190. Each is 180 wide, which leaves a gap of 10 between
        // neighbours.
        RectTransform* slot = ShellLayout::Node(row, "Material" + std::to_string(i + 1),
                                                {MaterialSpacing * static_cast<float>(i - 1), 0}, {180, 150});
        engine::Image* icon = TownLayout::Icon(slot, "Icon", {0, 34}, {72, 72});
        engine::Label* name = TownLayout::Line(slot, "Name", {0, -18}, {180, 32}, 22);
        materials.push_back(Facts(slot->gameObject(), icon, name));
        engine::RectTransform* plate = ShellLayout::Node(slot, "StockPlate", {0, -54}, {150, 38});
        ShellLayout::Picture(plate, "ui_plate", true)->SetRaycastTarget(false);
        // The text starts blank and is left to the displayer. Icon and stock of a slot are pushed
        // in the same pass, so one index means the same material in both vectors.
        stocks.push_back(ShellLayout::Text(ShellLayout::Node(plate, "Stock", {0, 0}, {140, 34}), "", 24,
                                           engine::Color::white()));
    }
    TownLayout::Line(parent, "TimeCaption", {-110, timeY}, {220, 44}, 28, "Town/MakingTime");
    engine::Label* time = TownLayout::Line(parent, "Time", {110, timeY}, {220, 44}, 34);
    auto* needs = row->gameObject()->AddComponent<Common::MakingInformationDisplayer>();
    // Both vectors must have the same length and order, as the displayer receives them as separate
    // lists.
    needs->SetParts(materials, stocks, time);
    return needs;
}

std::unique_ptr<GameObject> BuildCell() {
    auto root = GameObject::CreateDetached("MakingItemListCell");
    auto* rt = root->AddComponent<RectTransform>();
    // The anchors span the parent's full width at mid height. With a size delta of 0 in x the row
    // is therefore as wide as its parent, and CellHeight alone sets its height.
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetSizeDelta({0, CellHeight});
    std::vector<MakingItemListCellButton*> buttons;
    for (int j = 0; j < MakingItemList::ButtonsPerCell; ++j) {
        // The offset j - 1.5 centres a row of four: -225, -75, 75 and 225. It has to change along
        // with ButtonsPerCell. Each slot is 8 narrower than its step, which keeps a gap between
        // the tiles.
        RectTransform* slot = ShellLayout::Node(rt, "Button" + std::to_string(j + 1),
                                                {SlotWidth * (static_cast<float>(j) - 1.5f), 0}, {SlotWidth - 8, CellHeight - 8});
        // Sits on the slot itself, so it governs the tile, frame, icon, name and gauge together
        // when a slot has no product.
        auto* group = slot->gameObject()->AddComponent<engine::CanvasGroup>();
        // A light tile under the product takes its taps; the gold frame of the selection lies on it.
        RectTransform* touch = ShellLayout::Node(slot, "Touch", {0, 0}, {SlotWidth - 8, CellHeight - 8});
        auto* touchImage = ShellLayout::Picture(touch, "white_chip");
        auto* button = touch->gameObject()->AddComponent<UI::CustomButton>();
        button->SetImage(touchImage);
        // The tile is a plain background, so it keeps its colour while pressed.
        button->SetChangeColorOnPressed(false);
        RectTransform* frame = ShellLayout::Node(slot, "SelectedFrame", {0, 30}, {SlotIcon + 20, SlotIcon + 20});
        engine::Image* frameImage = ShellLayout::Picture(frame, "ui_window_frame", true);
        frameImage->SetColor(Gold);
        // The frame is drawn over the tile, so it must let taps through. Otherwise the second tap
        // on a selected product would not reach the button.
        frameImage->SetRaycastTarget(false);
        engine::Image* icon = TownLayout::Icon(slot, "Icon", {0, 30}, {SlotIcon, SlotIcon});
        engine::Label* name = TownLayout::Line(slot, "Name", {0, -42}, {SlotWidth, 44}, 17);
        RectTransform* norm = ShellLayout::Node(slot, "BonusNorm", {0, -76}, {SlotWidth - 8, 16});
        engine::Slider* gauge = StoreLayout::Gauge(norm, "Gauge", {-28, 0}, {80, 12});
        engine::Label* normLabel = TownLayout::Line(norm, "Norm", {42, 0}, {58, 18}, 14);
        auto* bonus = norm->gameObject()->AddComponent<BonusNormDisplayer>();
        bonus->SetParts(gauge, normLabel);
        auto* cellButton = slot->gameObject()->AddComponent<MakingItemListCellButton>();
        // The order follows the fields of Parts. The icon goes in twice: Facts gives it to the
        // displayer, which sets the picture, and the slot keeps it for itself.
        cellButton->SetParts({Facts(slot->gameObject(), icon, name), icon, button, frame->gameObject(), group, bonus});
        buttons.push_back(cellButton);
    }
    // The buttons are passed in the order they were built, from left to right.
    root->AddComponent<MakingItemListCell>()->SetButtons(buttons);
    return root;
}

// The upper part of the panel holds the scrolling list and the lower part the information panel.
// The two are not connected here: the window receives the list and the close button, while the
// information panel is a component with its own parts.
std::unique_ptr<GameObject> BuildSelectWindow() {
    auto root = GameObject::CreateDetached("MakingItemSelectWindow");
    TownLayout::Window w = TownLayout::Shell(root.get(), {660, 1000}, {0, 40});
    auto* window = root->AddComponent<MakingItemSelectWindow>();
    TownLayout::Line(w.panel, "Title", {0, 440}, {480, 60}, 38, "Town/SelectTitle");
    UI::CustomButton* close = TownLayout::CloseButton(w.panel, {282, 452});
    ScrollerController* scroller = TownLayout::List(w.panel, "MakingItemList", {0, 170}, {620, ListHeight});
    // The list component shares the scroller's object, and is also given the scroller explicitly.
    auto* list = scroller->gameObject()->AddComponent<MakingItemList>();
    list->SetScroller(scroller);

    RectTransform* info = ShellLayout::Node(w.panel, "MakingItemInformationWindow", {0, -290}, {620, 380});
    ShellLayout::Picture(info, "ui_plate", true)->SetColor({1, 1, 1, 0.25f});
    engine::Image* icon = TownLayout::Icon(info, "Icon", {-220, 118}, {110, 110});
    engine::Label* name = TownLayout::Line(info, "Name", {70, 138}, {420, 46}, 32);
    // The stock is drawn in white, so it sits on a plate like the materials' stocks.
    RectTransform* stockPlate = ShellLayout::Node(info, "StockPlate", {70, 92}, {120, 36});
    ShellLayout::Picture(stockPlate, "ui_plate", true)->SetRaycastTarget(false);
    engine::Label* stock = TownLayout::Line(stockPlate, "Stock", {0, 0}, {110, 32}, 24);
    ItemInformationDisplayer* facts = Facts(info->gameObject(), icon, name);
    facts->SetStockLabel(stock);
    // The heights are relative to the panel. The materials row, 150 high around -30, ends at -105,
    // and the time line, 44 high around -148, starts at -126, so they don't overlap.
    Common::MakingInformationDisplayer* needs = Needs(info, -30, -148);
    info->gameObject()->AddComponent<MakingItemInformationWindow>()->SetParts(facts, needs);

    window->SetParts(list, close);
    return root;
}

// Makes one button of the amount counter. The captions are literal amounts such as +10, so they
// are set on the label that Button hands back and not given as a text key.
UI::CustomButton* StepButton(engine::Transform* parent, const char* name, float x, const char* text) {
    engine::Label* label = nullptr;
    UI::CustomButton* button = TownLayout::Button(parent, name, {x, 0}, {100, 84}, "ui_button_secondary", "", 30, &label);
    label->SetText(text);
    return button;
}

std::unique_ptr<GameObject> BuildDetailWindow() {
    auto root = GameObject::CreateDetached("MakingDetailWindow");
    TownLayout::Window w = TownLayout::Shell(root.get(), {640, 820});
    auto* window = root->AddComponent<MakingDetailWindow>();
    TownLayout::Line(w.panel, "Title", {0, 360}, {480, 60}, 38, "Town/DetailTitle");
    UI::CustomButton* close = TownLayout::CloseButton(w.panel, {292, 372});
    engine::Image* icon = TownLayout::Icon(w.panel, "Icon", {0, 240}, {140, 140});
    engine::Label* name = TownLayout::Line(w.panel, "Name", {0, 140}, {560, 50}, 34);
    // The displayer goes on the panel itself, because here the icon and name lie directly on it
    // and not in a node of their own.
    ItemInformationDisplayer* facts = Facts(w.panel->gameObject(), icon, name);
    Common::MakingInformationDisplayer* needs = Needs(w.panel, 20, -90);

    RectTransform* counterNode = ShellLayout::Node(w.panel, "MakingAmountCounter", {0, -190}, {600, 90});
    // The steps run from left to right as -10, -1, the amount, +1, +10. With buttons 100 wide at
    // -250 and 250, the row fills the 600 wide node exactly.
    UI::CustomButton* minus10 = StepButton(counterNode, "Minus10Button", -250, "-10");
    UI::CustomButton* minus = StepButton(counterNode, "MinusButton", -135, "-1");
    RectTransform* amountPlate = ShellLayout::Node(counterNode, "AmountPlate", {0, 0}, {110, 80});
    ShellLayout::Picture(amountPlate, "ui_counter_plate", true)->SetRaycastTarget(false);
    // Shows 1 until the counter writes its own amount.
    engine::Label* amount = ShellLayout::Text(ShellLayout::Node(amountPlate, "Amount", {0, 0}, {100, 70}), "1", 38);
    UI::CustomButton* plus = StepButton(counterNode, "PlusButton", 135, "+1");
    UI::CustomButton* plus10 = StepButton(counterNode, "Plus10Button", 250, "+10");
    auto* counter = counterNode->gameObject()->AddComponent<_03_Town::Shop::Making::MakingAmountCounter>();
    // The order is plus, minus, plus10, minus10 and differs from the order on screen. All four
    // have the same type, so the compiler would not notice a swap.
    counter->SetParts(plus, minus, plus10, minus10, amount);

    UI::CustomButton* start = TownLayout::Button(w.panel, "StartButton", {0, -320}, {320, 104}, "ui_button_primary",
                                                 "Town/Start", 36);
    // Filled by position. The close and start buttons share a type, so exchanging them would still
    // compile.
    window->SetParts({close, start, needs, facts, counter});
    return root;
}

} // namespace

// The paths come from the classes that load them, so a path is changed in one place and this stays
// in step.
void MakingSelectTemplates::Register() {
    engine::TemplateRegistry::RegisterGlobal(std::string(MakingItemSelectWindow::AssetPath), &BuildSelectWindow);
    engine::TemplateRegistry::RegisterGlobal(std::string(MakingItemListCell::AssetPath), &BuildCell);
    engine::TemplateRegistry::RegisterGlobal(std::string(MakingDetailWindow::AssetPath), &BuildDetailWindow);
}

} // namespace Korvane::Scripts::Scenes::Store
