// "Prefabs/SellingItemSelectWindow.prefab" laid out on the 720 x 1280 frame: dim, panel with its
// title and sort button, the grid of four-button rows, the framed item's panel and the close button.
#include <memory>
#include <string>

#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/TemplateLayout.h"
#include "foundation/ui/WindowController.h"
#include "store/StoreLayout.h"
#include "store/windows/SellingItemInformationWindow.h"
#include "store/windows/StoreWindowParts.h"
#include "store/windows/SellingItemSelectWindow.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using L = StoreLayout;

// The list covers 110 ± 280, from -170 to 390, and the information panel -345 ± 125, from -470 to
// -220. That leaves 50 units between them and 50 below, as the panel ends at -520. Changing one
// size means checking the others.
constexpr Vector2 PanelSize{680, 1040};
constexpr float PanelY = 30;
constexpr Vector2 ListSize{640, 560};
constexpr float ListY = 110;
// 8 more than the button height, which is the gap between rows. A list 560 high shows three full
// rows and a strip of the fourth.
constexpr float CellHeight = 176;
constexpr Vector2 ButtonSize{152, 168};
// 6 more than the button width. Four buttons take 3 * 158 + 152 = 626 of the list's 640 units.
constexpr float ButtonStep = 158;
constexpr Vector2 InfoSize{640, 250};
constexpr float InfoY = -345;
constexpr Color FrameGold{1.0f, 0.82f, 0.25f, 1};

// Builds one button of the row template. The face carries the click handling, the canvas group and
// the cell button component, and everything else is its child, so a single alpha hides the whole
// button when it has no item.
SellingItemListCellButton* BuildCellButton(engine::Transform* cell, int index) {
    // Centres four buttons on the row: indexes 0 to 3 give -237, -79, 79 and 237. The 1.5 is half
    // of 4 - 1 and has to change with ButtonsPerCell.
    const float x = (static_cast<float>(index) - 1.5f) * ButtonStep;
    engine::Image* face = L::Picture(cell, "Button" + std::to_string(index + 1), "ui_window_frame", {x, 0}, ButtonSize,
                                     true, true);
    auto* group = face->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* button = face->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(face);
    engine::Transform* t = face->transform();
    // Under the button's contents: a framed item turns gold behind them.
    engine::Image* frame = L::Picture(t, "SelectedFrame", "ui_window_frame", {}, ButtonSize, true);
    frame->SetColor(FrameGold);
    // Everything inside the frame's border (about 8 units); a long name takes two lines.
    engine::Image* icon = L::Picture(t, "Icon", "item_1", {0, 48}, {52, 52});
    engine::Label* name = L::Text(t, "Name", {0, 0}, {138, 42}, 14);
    name->SetOverflowMode(engine::TextOverflow::Ellipsis);
    engine::Label* price = L::Text(t, "Price", {-30, -34}, {76, 24}, 18);
    engine::Image* stockPlate = L::Picture(t, "StockPlate", "ui_plate", {38, -34}, {56, 26}, true);
    engine::Label* stock = L::Text(stockPlate->transform(), "Stock", {}, {54, 24}, 17, {}, Color::white());
    // The lowest strip of the button: it ends at -62 - 9 = -71, inside the border, which begins at
    // about -76.
    engine::RectTransform* norm = L::Node(t, "BonusNorm", {0, -62}, {132, 18});
    engine::Slider* gauge = L::Gauge(norm->transform(), "Gauge", {-26, 0}, {76, 12});
    engine::Label* normLabel = L::Text(norm->transform(), "Norm", {38, 0}, {56, 18}, 14);
    // Placed on the parent of the gauge and the label, because Display deactivates the gauge's own
    // object when a bonus is complete.
    auto* displayer = norm->gameObject()->AddComponent<BonusNormDisplayer>();
    displayer->SetParts(gauge, normLabel);
    auto* cellButton = face->gameObject()->AddComponent<SellingItemListCellButton>();
    // The order must follow the fields of Parts. Name, price and stock have the same type, so
    // swapping them would still compile.
    cellButton->SetParts({icon, button, name, price, stock, displayer, frame->gameObject(), group});
    return cellButton;
}

// Builds the whole window as a detached tree and passes its ownership to the caller. Later
// siblings are drawn over earlier ones, so the dim comes before the panel. Nothing is opened or
// filled here.
std::unique_ptr<GameObject> BuildWindow() {
    auto root = GameObject::CreateDetached("SellingItemSelectWindow");
    UI::TemplateLayout::Stretch(root.get());
    // Its own canvas, as the other windows: above the floor's pick-ups flying to the counters.
    WindowParts::WindowCanvas(root.get());
    // The controller has to sit on the same object as the window, whose Awake finds it with
    // GetComponent.
    auto* controller = root->AddComponent<UI::WindowController>();
    auto* window = root->AddComponent<SellingItemSelectWindow>();

    engine::Image* dim = L::Picture(root->transform(), "Background", "ui_dim", {}, {}, false, true);
    UI::TemplateLayout::Stretch(dim->gameObject());
    dim->SetColor(L::Dim);
    engine::Image* panel = L::Picture(root->transform(), "Window", "ui_window_frame", {0, PanelY}, PanelSize, true,
                                      true);
    engine::Transform* p = panel->transform();
    L::Term(p, "Title", {-80, 470}, {420, 60}, 40, "SellingItemSelectWindow/Title");
    UI::CustomButton* close = L::Button(p, "CloseButton", {300, 480}, {76, 76}, "ui_button_close", {}, 0);
    engine::Label* sortLabel = nullptr;
    UI::CustomButton* sort = L::Button(p, "SortButton", {190, 410}, {240, 64}, "ui_button_secondary", {}, 24, " ");
    sortLabel = sort->GetComponentInChildren<engine::Label>();
    auto* sortButton = sort->gameObject()->AddComponent<SellingItemSortButton>();
    sortButton->SetParts(sort, sortLabel);

    engine::Image* viewport = L::Picture(p, "List", "", {0, ListY}, ListSize, false, true);
    // Practically invisible: the image is there for the mask and the scroll rect on the same
    // object, not to be seen.
    viewport->SetColor({1, 1, 1, 0.01f});
    viewport->gameObject()->AddComponent<engine::Mask>();
    engine::RectTransform* content = L::Node(viewport->transform(), "Content", {}, {0, 0});
    // Anchored and pivoted at the top edge over the full width, so the content grows downwards
    // from the first row when its height is set.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    auto* scrollRect = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scrollRect->SetContent(content);
    scrollRect->SetHorizontal(false);
    auto* scroller = viewport->gameObject()->AddComponent<engine::ListScroller>();
    scroller->SetScrollRect(scrollRect);
    auto* controllerOfList = viewport->gameObject()->AddComponent<ScrollerController>();
    controllerOfList->SetScroller(scroller);

    // The row template. It stretches to the width of the viewport, but its vertical anchors
    // coincide, so sizeDelta().y is its real height of 176. SellingItemList::Awake reads the row
    // height from there, and a vertical stretch would break that.
    engine::RectTransform* cell = L::Node(viewport->transform(), "Cell", {}, {0, CellHeight});
    cell->SetAnchorMin({0, 0.5f});
    cell->SetAnchorMax({1, 0.5f});
    auto* cellView = cell->gameObject()->AddComponent<SellingItemListCell>();
    for (int i = 0; i < SellingItemList::ButtonsPerCell; ++i) cellView->AddButton(BuildCellButton(cell->transform(), i));
    // Inactive, so the template row itself does not show in the list.
    cell->gameObject()->SetActive(false);

    // Centred on the list but a child of the panel, so it lies outside the mask and the scrolled
    // content. SellingItemList::Reload switches it on and off.
    engine::Label* empty = L::Term(p, "EmptyNode", {0, ListY}, {560, 120}, 30, "SellingItemSelectWindow/Empty");
    auto* list = viewport->gameObject()->AddComponent<SellingItemList>();
    list->SetParts(controllerOfList, sortButton, cellView, empty->gameObject());

    // Two columns: the icon and the stock plate around x = -240, and the texts 480 wide around x =
    // 60, from -180 to 300. The icon ends at -180 as well, so wider texts would run into it.
    engine::Image* info = L::Picture(p, "SellingItemInformationWindow", "ui_window_frame", {0, InfoY}, InfoSize, true);
    engine::Transform* it = info->transform();
    auto* displayer = info->gameObject()->AddComponent<Common::ItemInformationDisplayer>();
    displayer->SetIcon(L::Picture(it, "Icon", "item_1", {-240, 30}, {120, 120}));
    displayer->SetNameLabel(L::Text(it, "Name", {60, 90}, {480, 44}, 30));
    displayer->SetPriceLabel(L::Text(it, "Price", {60, 46}, {480, 36}, 26));
    displayer->SetBonusLabel(L::Text(it, "Bonus", {60, 6}, {480, 36}, 24));
    displayer->SetDescriptionLabel(L::Text(it, "Description", {60, -66}, {480, 100}, 22));
    engine::Image* stockPlate = L::Picture(it, "StockPlate", "ui_plate", {-240, -70}, {120, 40}, true);
    displayer->SetStockLabel(L::Text(stockPlate->transform(), "Stock", {}, {110, 36}, 24, {}, Color::white()));
    // On the panel's own object, because the component hides the panel by deactivating the object
    // it belongs to.
    info->gameObject()->AddComponent<SellingItemInformationWindow>()->SetDisplayer(displayer);

    // The dim becomes the controller's background, whose clicks the window treats as a cancel.
    controller->SetBackgroundImage(dim);
    controller->SetWindow(panel->gameObject());
    window->SetParts(list, close);
    return root;
}

} // namespace

// Has to run before Create, which asks for the same AssetPath. Only the builder function is handed
// over here; no window is built yet.
void SellingItemSelectWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildWindow);
}

} // namespace Korvane::Scripts::Scenes::Store
