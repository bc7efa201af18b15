/*
 * Puts together a placeholder main scene under a single canvas, then returns a separate object
 * that already carries the scene loader, so the caller only has to add its manager there.
 */
#include "foundation/standin/StandInScene.h"

#include "foundation/MainSceneLoader.h"
#include "foundation/ShellLayout.h"
#include "foundation/tabbar/SceneTabBarBuilder.h"

namespace Korvane::Scripts::Scenes::Common {

namespace {

constexpr engine::Color Background = engine::Color::FromRgba32(214, 190, 150);

} // namespace

engine::GameObject* StandInScene::Build(std::string_view titleKey, std::string_view lineKey, LocalizedLabel** line) {
    engine::Transform* canvas = ShellLayout::CameraAndCanvas(Background);
    engine::RectTransform* panel = ShellLayout::Node(canvas, "Panel", {0, 60}, {620, 520});
    ShellLayout::Picture(panel, "ui_window_frame", true);
    ShellLayout::Term(ShellLayout::Node(panel->transform(), "Title", {0, 170}, {560, 90}), titleKey, 48);
    engine::Label* shown = ShellLayout::Term(ShellLayout::Node(panel->transform(), "Line", {0, -40}, {540, 300}), lineKey, 32);
    // The label component is looked up on the object that shows the line, so the manager can reach
    // the text later; a caller passing null just skips this.
    if (line) *line = shown->GetComponent<LocalizedLabel>();
    Main::SceneTabBarBuilder::Build(canvas);

    engine::GameObject* managerGo = engine::GameObject::Create("SceneManager");
    managerGo->AddComponent<MainSceneLoader>();
    return managerGo;
}

} // namespace Korvane::Scripts::Scenes::Common
