#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Scenes::Menu {

// What every window of the menus shares: its controller, taken from its own object, and a close
// button that, like a tap on the dim, closes it.
class MenuWindow : public CustomMonoBehaviour {
public:
    MenuWindow() = default;
    MenuWindow(const MenuWindow&) = default;

    void Open();
    void Close();
    engine::Observable<engine::Unit> OnWillCloseAsObservable() const;

    UI::WindowController* windowController() const { return _windowController.get(); }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    void SetCloseButton(UI::CustomButton* button) { _closeButton = button; }

    // An instance of the template at `address` under `parent` (none: the first root of the active
    // scene), its canvas shown by the main camera. Throws engine::AssetError without the template.
    template <class T>
    static T* CreateFrom(std::string_view address, engine::Transform* parent);

protected:
    void Awake() override;
    // The close button and the dim; the window closes.
    virtual void OnCloseRequested() { Close(); }

    engine::Ref<UI::WindowController> _windowController;
    engine::Ref<UI::CustomButton> _closeButton;

private:
    static engine::Transform* ParentOrActiveRoot(engine::Transform* parent);
    static void ShowByMainCamera(engine::GameObject* window);
};

} // namespace Korvane::Scripts::Scenes::Menu

#include "engine/core/Templates.h"
#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::Scenes::Menu {

template <class T>
T* MenuWindow::CreateFrom(std::string_view address, engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<T>(address);
    T* window = engine::Instantiate(*prefab, ParentOrActiveRoot(parent), false);
    ShowByMainCamera(window->gameObject());
    return window;
}

} // namespace Korvane::Scripts::Scenes::Menu
