/*
 * Wires a window's close button and background tap to one close request and forwards opening and
 * closing to its controller. Awake has to run first, because it fetches the controller the other
 * methods use. The two static helpers serve CreateFrom, which places the new instance and then
 * gives its canvas a camera.
 */
#include "menu/windows/MenuWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Korvane::Scripts::Scenes::Menu {

void MenuWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    // Subscribed once, here: a button handed to SetCloseButton after Awake gets no handler. The
    // call goes through the virtual OnCloseRequested, so a subclass can change what both routes
    // do.
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe([this](engine::Unit) { OnCloseRequested(); }).AddTo(this);
    if (_windowController)
        _windowController->OnBackgroundClickAsObservable()
            .Subscribe([this](engine::Unit) { OnCloseRequested(); })
            .AddTo(this);
}

void MenuWindow::Open() {
    if (_windowController) _windowController->Open();
}

void MenuWindow::Close() {
    if (_windowController) _windowController->Close();
}

engine::Observable<engine::Unit> MenuWindow::OnWillCloseAsObservable() const {
    // Every menu template carries its controller.
    return _windowController->OnWillCloseAsObservable();
}

engine::Transform* MenuWindow::ParentOrActiveRoot(engine::Transform* parent) {
    if (parent) return parent;
    // With no parent given, the window goes under the scene's first root; a missing or empty scene
    // yields null.
    engine::Scene* scene = engine::Engine::Current().scenes().GetActiveScene();
    if (scene && scene->rootCount() > 0) return scene->GetRootGameObjects().front()->transform();
    return nullptr;
}

void MenuWindow::ShowByMainCamera(engine::GameObject* window) {
    if (auto* canvas = window->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
}

} // namespace Korvane::Scripts::Scenes::Menu
