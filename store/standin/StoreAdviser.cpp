/*
 * Opens a small adviser menu on a tap and keeps track of whether it is open. Awake filters the
 * taps, OpenWindow guards against a second menu, and BuildMenu assembles a fresh one in code for
 * each opening. _isWindowOpen ties them together: it turns true before the menu is built and false
 * when the menu's controller reports that it has closed. SetParts must come before Awake, which
 * subscribes to nothing if there is no button.
 */
#include "store/standin/StoreAdviser.h"

#include "data/rules/SaveUtility.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/WindowController.h"
#include "store/NextRankDisplayer.h"
#include "store/StoreLayout.h"
#include "store/windows/TableUpgradeWindow.h"

namespace Korvane::Scripts::Scenes::Store::StandIn {

namespace {

using engine::Vector2;

constexpr Vector2 PanelSize{600, 560};

// The way to the next rank on a paper panel over a dim, closed by its button or the dim.
UI::WindowController* BuildMenu(engine::Transform* parent) {
    engine::RectTransform* root = StoreLayout::Stretch(parent, "AdviserMenu");
    // The root stays inactive while it is assembled, so components added below do not wake before
    // their parts are set. It is switched on at the end, when the wiring is complete.
    root->gameObject()->SetActive(false);
    engine::Image* dim = StoreLayout::Picture(root->transform(), "Background", "ui_dim", {}, {}, false, true);
    // Anchors at opposite corners with a zero size delta make the dim exactly as large as the
    // root, whatever the screen size.
    dim->rectTransform()->SetAnchorMin({0, 0});
    dim->rectTransform()->SetAnchorMax({1, 1});
    dim->rectTransform()->SetSizeDelta({0, 0});
    dim->SetColor(StoreLayout::Dim);
    engine::Image* panel = StoreLayout::Picture(root->transform(), "Window", "ui_window_frame", {0, 40}, PanelSize,
                                                true, true);
    engine::Transform* body = panel->transform();
    engine::Label* rank = StoreLayout::Text(body, "Rank", {0, 210}, {520, 60}, 44);
    engine::Label* title = StoreLayout::Text(body, "RankTitle", {0, 150}, {520, 50}, 30);
    StoreLayout::Picture(body, "SalesIcon", "icon_coin", {-230, 60}, {56, 56});
    engine::Label* sales = StoreLayout::Text(body, "Sales", {30, 60}, {440, 50}, 30);
    // Each gauge sits 46 below its label: 60 to 14 here, -60 to -106 for popularity.
    engine::Slider* salesGauge = StoreLayout::Gauge(body, "SalesGauge", {30, 14}, {440, 30});
    StoreLayout::Picture(body, "PopularityIcon", "icon_popularity", {-230, -60}, {56, 56});
    engine::Label* popularity = StoreLayout::Text(body, "Popularity", {30, -60}, {440, 50}, 30);
    engine::Slider* popularityGauge = StoreLayout::Gauge(body, "PopularityGauge", {30, -106}, {440, 30});
    UI::CustomButton* close = StoreLayout::Button(body, "CloseButton", {270, 250}, {80, 80}, "ui_button_close", {}, 0);
    UI::CustomButton* upgrade = StoreLayout::Button(body, "TableUpgradeButton", {0, -200}, {360, 90}, "ui_button_primary",
                                                    "TableUpgradeWindow/Title", 30);
    panel->gameObject()->AddComponent<NextRankDisplayer>()->SetParts(rank, title, sales, popularity, salesGauge,
                                                                      popularityGauge);
    auto* controller = root->gameObject()->AddComponent<UI::WindowController>();
    controller->SetBackgroundImage(dim);
    controller->SetWindow(panel->gameObject());
    // The menu's subscriptions are tied to the controller they capture, so they end together with
    // it.
    close->OnClickAsObservable().Subscribe([controller](engine::Unit) { controller->Close(); }).AddTo(controller);
    // The upgrade window opens under the same parent as the menu, which this handler does not
    // close.
    upgrade->OnClickAsObservable()
        .Subscribe([parent](engine::Unit) { TableUpgradeWindow::Create(parent)->Open(); })
        .AddTo(controller);
    controller->OnBackgroundClickAsObservable()
        .Subscribe([controller](engine::Unit) { controller->Close(); })
        .AddTo(controller);
    root->gameObject()->SetActive(true);
    return controller;
}

} // namespace

void StoreAdviser::Awake() {
    if (!_menuButton) return;
    _menuButton->OnClickAsObservable()
        .Where([](engine::Unit) { return Main::SaveUtility::TutorialFinished(); })
        .Subscribe([this](engine::Unit) { OpenWindow(); })
        .AddTo(this);
}

void StoreAdviser::OpenWindow() {
    // A second call while the menu is open does nothing, and without a parent the flag is never
    // raised.
    if (_isWindowOpen.Value() || !_menuParent) return;
    _isWindowOpen.SetValue(true);
    UI::WindowController* menu = BuildMenu(_menuParent.get());
    // Subscribed before Open so that no close can be missed; a missed one would leave the flag
    // true and block every later opening.
    menu->OnDidCloseAsObservable().Subscribe([this](engine::Unit) { _isWindowOpen.SetValue(false); }).AddTo(this);
    menu->Open();
}

} // namespace Korvane::Scripts::Scenes::Store::StandIn
