/*
 * Builds the bar's background, its four tabs from left to right and the component that runs them,
 * all under an inactive object that is switched on last.
 */
#include "foundation/tabbar/SceneTabBarBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/ShellLayout.h"
#include "foundation/effects/NewMark.h"

namespace Korvane::Scripts::Scenes::Main {

namespace {

using Common::ShellLayout;
using engine::Vector2;

// The mark is null for a tab made without one.
struct Tab {
    UI::CustomButton* button;
    engine::GameObject* newMark;
};

Tab MakeTab(engine::Transform* bar, const char* name, float x, const char* icon, const char* key, bool withMark) {
    const Vector2 size{SceneTabBarBuilder::TabWidth, SceneTabBarBuilder::TabHeight};
    engine::RectTransform* node = ShellLayout::Node(bar, name, {x, 0}, size);
    engine::Image* plate = ShellLayout::Picture(node, "ui_button_secondary", true);
    auto* button = node->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(plate);
    engine::Image* picture = ShellLayout::Picture(ShellLayout::Node(node->transform(), "Icon", {0, 22}, {56, 56}), icon);
    picture->SetPreserveAspect(true);
    // Touches pass through the icon to what lies beneath it; the new mark below is set the same
    // way.
    picture->SetRaycastTarget(false);
    ShellLayout::Term(ShellLayout::Node(node->transform(), "Label", {0, -22}, {size.x - 16, 30}), key, 22);
    if (!withMark) return {button, nullptr};
    // The mark is centred at (56, 49) in a 172 x 118 tab, so at 72 x 40 it overhangs the corner by
    // 6 on the right and 10 at the top.
    engine::RectTransform* mark =
        ShellLayout::Node(node->transform(), "NewMark", {size.x / 2 - 30, size.y / 2 - 10}, {72, 40});
    ShellLayout::Picture(mark, "ui_new_mark")->SetRaycastTarget(false);
    // Pulses in step with every other new mark.
    mark->gameObject()->AddComponent<Scenes::Common::NewMark>();
    return {button, mark->gameObject()};
}

} // namespace

SceneTabBar* SceneTabBarBuilder::Build(engine::Transform* canvas) {
    // The centre lies at -640 + 68 = -572, which rests the bar's lower edge on the bottom of the
    // 1280-high frame.
    engine::RectTransform* background = ShellLayout::Node(canvas, "SceneTabBar", {0, -640 + Height / 2}, {720, Height});
    ShellLayout::Picture(background, "ui_window_frame", true);
    // Built asleep, so the bar wakes with every part in place.
    background->gameObject()->SetActive(false);
    engine::Transform* bar = background->transform();
    // A step is 176, which puts the tab centres at -264, -88, 88 and 264. The outer edges reach
    // 350 either way, leaving 10 free at each end of the 720-wide bar.
    const float step = TabWidth + 4;
    const Tab store = MakeTab(bar, "StoreTab", -1.5f * step, "tab_store", "Tab/Store", false);
    const Tab making = MakeTab(bar, "MakingTab", -0.5f * step, "tab_making", "Tab/Making", true);
    const Tab collecting = MakeTab(bar, "CollectingTab", 0.5f * step, "tab_collecting", "Tab/Collecting", true);
    const Tab menu = MakeTab(bar, "MenuTab", 1.5f * step, "tab_menu", "Tab/Menu", false);
    auto* tabBar = background->gameObject()->AddComponent<SceneTabBar>();
    tabBar->SetParts(background, store.button, making.button, collecting.button, menu.button, collecting.newMark,
                     making.newMark);
    // The bar's Awake runs from here and reads the buttons and background once, so parts set after
    // this line would not be bound.
    background->gameObject()->SetActive(true);
    return tabBar;
}

} // namespace Korvane::Scripts::Scenes::Main
