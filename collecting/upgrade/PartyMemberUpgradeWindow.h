/*
 * Declares a window that delegates its opening and closing to a WindowController and adds the
 * close button and a guard against closing twice. Create builds it from the prefab at AssetPath.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Scenes::Store {

// The soldiers' level-up window of the world map.
class PartyMemberUpgradeWindow : public CustomMonoBehaviour {
public:
    static constexpr const char* AssetPath = "Prefabs/PartyMemberUpgradeWindow.prefab";

    PartyMemberUpgradeWindow() = default;
    // Copies the close button alone: the controller stays null until Awake finds it, and
    // _isClosing starts as false.
    PartyMemberUpgradeWindow(const PartyMemberUpgradeWindow& other)
        : CustomMonoBehaviour(other), _closeButton(other._closeButton) {}

    static PartyMemberUpgradeWindow* Create(engine::Transform* parent);
    void SetCloseButton(UI::CustomButton* button) { _closeButton = button; }
    void Open();
    void Close();

    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    UI::WindowController* windowController() const { return _windowController.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _closeButton;
    // Filled in Awake; an Open before that would hide the tab bar without opening the window.
    engine::Ref<UI::WindowController> _windowController;
    bool _isClosing = false;
};

} // namespace Korvane::Scripts::Scenes::Store
