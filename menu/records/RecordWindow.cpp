#include "menu/records/RecordWindow.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddressableManager.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/TemplateLayout.h"
#include "foundation/ui/UiKitTemplates.h"

namespace Korvane::Scripts::Menu::Records {

namespace {

using engine::GameObject;

constexpr engine::Color Ink{0.29f, 0.18f, 0.10f, 1};
constexpr engine::Color Dim{0.12f, 0.07f, 0.03f, 0.6f};

using UI::TemplateLayout::Stretch;

std::unique_ptr<GameObject> BuildRecordWindow() {
    auto root = GameObject::CreateDetached("RecordWindow");
    Stretch(root.get());
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetSortingLayer(engine::SortingLayer::PopUp);
    canvas->SetSortingOrder(UI::UiKitTemplates::DialogSortingOrder);
    canvas->SetOverrideSorting(true);
    auto* controller = root->AddComponent<UI::WindowController>();
    auto* window = root->AddComponent<RecordWindow>();

    GameObject* dim = GameObject::Create("Background", root->transform());
    Stretch(dim);
    auto* dimImage = dim->AddComponent<engine::Image>();
    dimImage->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_dim"));
    dimImage->SetColor(Dim);

    GameObject* panel = GameObject::Create("Window", root->transform());
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta({620, 300});
    auto* frame = panel->AddComponent<engine::Image>();
    frame->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_window_frame"));
    frame->SetType(engine::Image::Type::Sliced);

    GameObject* line = GameObject::Create("Message", panel->transform());
    line->AddComponent<engine::RectTransform>()->SetSizeDelta({548, 220});
    auto* label = line->AddComponent<engine::Label>();
    label->SetText(StringExtensions::Localized("Record/ComesLater"));
    label->SetFontSize(32);
    label->SetColor(Ink);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetEnableWordWrapping(true);
    label->SetRaycastTarget(false);

    controller->SetBackgroundImage(dimImage);
    controller->SetWindow(panel);
    window->SetWindowController(controller);
    return root;
}

} // namespace

void RecordWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildRecordWindow);
}

RecordWindow* RecordWindow::Create(engine::Transform* parent) {
    if (!parent) {
        engine::Scene* scene = engine::Engine::Current().scenes().GetActiveScene();
        if (scene && scene->rootCount() > 0) parent = scene->GetRootGameObjects().front()->transform();
    }
    const auto* prefab = Utility::AddressableManager::LoadPrefab<RecordWindow>(AssetPath);
    RecordWindow* window = engine::Instantiate(*prefab, parent, false);
    if (auto* canvas = window->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
    return window;
}

void RecordWindow::Awake() {
    if (_windowController)
        _windowController->OnBackgroundClickAsObservable()
            .Subscribe([this](engine::Unit) { _windowController->Close(); })
            .AddTo(this);
}

void RecordWindow::Open() {
    if (_windowController) _windowController->Open();
}

} // namespace Korvane::Scripts::Menu::Records
