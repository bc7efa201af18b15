/*
 * Registers a builder under the scene's name, to be run by the scene manager. The builder makes
 * the camera and canvas, the picture and the two buttons, then a manager object that receives them
 * through SetParts. Register has to run before the scene can be loaded by that name.
 */
#include "foundation/gameclear/GameClearScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/MainSceneLoader.h"
#include "foundation/ShellLayout.h"
#include "foundation/gameclear/GameClearSceneManager.h"

namespace Korvane::Scripts::Scenes::GameClear {

namespace {

using Common::ShellLayout;

void Build(engine::Scene&) {
    engine::Transform* canvas = ShellLayout::CameraAndCanvas(engine::Color::FromRgba32(20, 24, 48));
    engine::RectTransform* picture = ShellLayout::Stretch(canvas, "GameClearImage");
    auto* image = picture->gameObject()->AddComponent<engine::Image>();
    // The two buttons are placed 340 apart and are 300 wide, which leaves a gap of 40 between
    // them.
    UI::CustomButton* review =
        ShellLayout::Button(canvas, "ReviewButton", {-170, -540}, {300, 110}, "ui_button_secondary", "GameClear/Review", 32);
    UI::CustomButton* back =
        ShellLayout::Button(canvas, "ReturnButton", {170, -540}, {300, 110}, "ui_button_primary", "GameClear/Return", 32);

    engine::GameObject* managerGo = engine::GameObject::Create("GameClearSceneManager");
    managerGo->AddComponent<Common::MainSceneLoader>();
    managerGo->AddComponent<GameClearSceneManager>()->SetParts(image, review, back);
}

} // namespace

void GameClearScene::Register() { engine::SceneManager::RegisterGlobal(Name, &Build); }

} // namespace Korvane::Scripts::Scenes::GameClear
