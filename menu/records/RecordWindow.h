#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Menu::Records {

// The play-record window. The statistics come with the menus; until then it shows one line
// saying so, and a tap on the dim closes it.
class RecordWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/RecordWindow.prefab";

    RecordWindow() = default;
    RecordWindow(const RecordWindow&) = default;

    // Under `parent`, else the first root of the active scene; its canvas shown by the main
    // camera. Throws engine::AssetError without the template.
    static RecordWindow* Create(engine::Transform* parent = nullptr);
    void Open();

    UI::WindowController* windowController() const { return _windowController.get(); }
    void SetWindowController(UI::WindowController* controller) { _windowController = controller; }

    // Registers the window's template.
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Ref<UI::WindowController> _windowController;
};

} // namespace Korvane::Scripts::Menu::Records
