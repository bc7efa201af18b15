// "Prefabs/TableUpgradeWindow.prefab" laid out on the 720 x 1280 frame: dim, panel, the picture of
// 1 to 6 tables with the units each holds, and the two purchase rows.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/TemplateLayout.h"
#include "foundation/ui/WindowController.h"
#include "store/StoreLayout.h"
#include "store/windows/StoreWindowParts.h"
#include "store/windows/TableUpgradeWindow.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using L = StoreLayout;

// With the panel's centre 30 above the middle of the frame, a height of 920 spans -430 to 490,
// inside the frame's -640 to 640.
constexpr Vector2 PanelSize{640, 920};
// Exactly half the 640 x 520 frame of Slots on both axes. The division by 2 in BuildWindow rests
// on this ratio, so the two change together.
constexpr Vector2 TablesSize{320, 260};
constexpr float TablesY = 170;
// The tables picture's slot centres, on its own 640 x 520 frame from the top left.
constexpr Vector2 Slots[] = {{160, 150}, {480, 150}, {160, 300}, {480, 300}, {160, 450}, {480, 450}};

// One purchase row: its caption, now and next, the price and the buy button.
UI::CustomButton* Row(engine::Transform* panel, const std::string& name, float y, std::string_view caption,
                      engine::Label** change, engine::Label** price) {
    // The rest of the row hangs on this plate, so y alone moves all of it. At 150 high, the rows
    // at -80 and -250 span -155 to -5 and -325 to -175, a gap of 20.
    engine::Image* plate = L::Picture(panel, name, "ui_plate", {0, y}, {580, 150}, true);
    engine::Transform* t = plate->transform();
    L::Term(t, "Caption", {-100, 40}, {360, 44}, 28, caption, Color::white());
    *change = L::Text(t, "Change", {-100, -8}, {360, 48}, 34, {}, Color::white());
    L::Picture(t, "CoinIcon", "icon_coin", {-250, -52}, {34, 34});
    *price = L::Text(t, "Price", {-110, -52}, {240, 36}, 26, {}, Color::white());
    // The button is the return value, while the two labels go out through the pointers, which must
    // not be null.
    return L::Button(t, "BuyButton", {190, -10}, {170, 90}, "ui_button_primary", "System/Purchase", 30);
}

std::unique_ptr<GameObject> BuildWindow() {
    auto root = GameObject::CreateDetached("TableUpgradeWindow");
    UI::TemplateLayout::Stretch(root.get());
    // Its own canvas, like every store window, so it covers the adviser's menu it opens from.
    WindowParts::WindowCanvas(root.get());
    auto* controller = root->AddComponent<UI::WindowController>();
    auto* window = root->AddComponent<TableUpgradeWindow>();

    engine::Image* dim = L::Picture(root->transform(), "Background", "ui_dim", {}, {}, false, true);
    UI::TemplateLayout::Stretch(dim->gameObject());
    dim->SetColor(L::Dim);
    engine::Image* panel = L::Picture(root->transform(), "Window", "ui_window_frame", {0, 30}, PanelSize, true, true);
    engine::Transform* p = panel->transform();
    L::Term(p, "Title", {0, 400}, {480, 60}, 40, "TableUpgradeWindow/Title");
    UI::CustomButton* close = L::Button(p, "CloseButton", {280, 420}, {76, 76}, "ui_button_close", {}, 0);

    engine::RectTransform* tableNode = L::Node(p, "TableNode", {0, TablesY}, TablesSize);
    // Six pictures share one spot and none is hidden here. Picture n carries the labels Units1 to
    // Units n, and both name series count from 1.
    for (int n = 1; n <= 6; ++n) {
        engine::Image* tables = L::Picture(tableNode->transform(), "Tables" + std::to_string(n),
                                           "store_table_" + std::to_string(n), {}, TablesSize);
        for (int k = 0; k < n; ++k) {
            // Moves a slot from a top-left origin with y down to the picture's centre with y up,
            // at half scale, then lifts it by 4: (160, 150) becomes (-80, 59) and (480, 450)
            // becomes (80, -91).
            const Vector2 at{(Slots[k].x - 320) / 2, (260 - Slots[k].y) / 2 + 4};
            L::Text(tables->transform(), "Units" + std::to_string(k + 1), at, {70, 28}, 22, {}, Color::white());
        }
    }

    // Row writes the label fields of this struct through its pointers, so both calls must come
    // before SetParts.
    TableUpgradeWindow::Parts parts;
    parts.closeButton = close;
    parts.tableNode = tableNode->gameObject();
    parts.tableUpgradeButton = Row(p, "TableRow", -80, "TableUpgradeWindow/TableCount", &parts.upgradeText,
                                   &parts.upgradePriceText);
    parts.stockUpButton = Row(p, "StockRow", -250, "TableUpgradeWindow/StockCount", &parts.stockUpText,
                              &parts.stockUpPriceText);
    window->SetParts(parts);
    controller->SetBackgroundImage(dim);
    controller->SetWindow(panel->gameObject());
    return root;
}

} // namespace

void TableUpgradeWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildWindow);
}

} // namespace Korvane::Scripts::Scenes::Store
