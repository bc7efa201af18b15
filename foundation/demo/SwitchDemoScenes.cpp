/*
 * Builds two scenes from one layout, each with a panel, a letter and a spinning box. BuildA and
 * BuildB differ only in the Look they pass to Build, which holds the names, the letter and the
 * colours. Build also creates the manager object, and its SwitchDemoSceneManager receives the
 * scene's own name and the other one's. As each scene names the other as next, the switching goes
 * round without end.
 */
#include "foundation/demo/SwitchDemoScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/MainSceneLoader.h"
#include "foundation/demo/SwitchDemoSceneManager.h"

namespace Korvane::Scripts::Demo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// What differs between the scenes. BuildA and BuildB fill it by position, and the three colours
// share a type, so a changed field order would still compile and swap the colours.
struct Look {
    const char* scene;
    const char* next;
    const char* title;
    Color background;
    Color panel;
    Color box;
};

engine::RectTransform* Rect(GameObject* go, Vector2 position, Vector2 size) {
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

void Build(const Look& look) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::MainCameraTag);
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(look.background);

    // The name follows the scene, for example "SwitchDemoAManager".
    GameObject* managerObject = GameObject::Create(std::string(look.scene) + "Manager");
    managerObject->AddComponent<Scenes::Common::MainSceneLoader>();
    managerObject->AddComponent<SwitchDemoSceneManager>()->Setup(look.scene, look.next, SwitchDemoScenes::HoldSeconds,
                                                                 SwitchDemoScenes::FadeSeconds);

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayer(engine::SortingLayer::UI);
    engine::Transform* root = canvasObject->transform();

    GameObject* panel = GameObject::Create("Panel", root);
    // The panel spans -300 to 460 in height. The title (290 to 430) and the box (-150 to 70) both
    // lie within it, and they are created after it so that they are drawn on top.
    Rect(panel, {0, 80}, {600, 760});
    panel->AddComponent<engine::Image>()->SetColor(look.panel);

    GameObject* title = GameObject::Create("Title", root);
    Rect(title, {0, 360}, {600, 140});
    auto* label = title->AddComponent<engine::Label>();
    label->SetText(look.title);
    label->SetFontSize(96);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);

    GameObject* box = GameObject::Create("Spinner", root);
    Rect(box, {0, -40}, {220, 220});
    box->AddComponent<engine::Image>()->SetColor(look.box);
    // One full turn takes 2 seconds, or 180 degrees a second. FastBeyond360 is needed because the
    // default mode takes the shortest way, and from 0 to 360 that is no turn at all. Linear easing
    // avoids a slowdown where one loop meets the next, and -1 repeats until the link ends the
    // tween with the box.
    engine::DOLocalRotate(box->transform(), {0, 0, 360}, 2.0f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetLink(box);
}

void BuildA(engine::Scene&) {
    Build({SwitchDemoScenes::SceneA, SwitchDemoScenes::SceneB, "A", Color::FromRgba32(120, 40, 30),
           Color::FromRgba32(239, 108, 0), Color::FromRgba32(255, 214, 0)});
}

void BuildB(engine::Scene&) {
    Build({SwitchDemoScenes::SceneB, SwitchDemoScenes::SceneA, "B", Color::FromRgba32(20, 40, 110),
           Color::FromRgba32(30, 136, 229), Color::FromRgba32(0, 230, 118)});
}

} // namespace

// Both are registered together, because each scene loads the other by name.
void SwitchDemoScenes::Register() {
    engine::SceneManager::RegisterGlobal(SceneA, BuildA);
    engine::SceneManager::RegisterGlobal(SceneB, BuildB);
}

} // namespace Korvane::Scripts::Demo
