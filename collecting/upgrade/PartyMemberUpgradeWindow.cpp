/*
 * Runs the level-up window from creation to closing. Awake wires the close button and a click on
 * the background to the same Close. Open hides the scene's tab bar and Close brings it back, so
 * the two calls belong together.
 */
#include "collecting/upgrade/PartyMemberUpgradeWindow.h"

#include "data/rules/SaveUtility.h"
#include "collecting/CollectingLayout.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AddressableManager.h"
#include "foundation/tabbar/SceneTabBar.h"

namespace Korvane::Scripts::Scenes::Store {

PartyMemberUpgradeWindow* PartyMemberUpgradeWindow::Create(engine::Transform* parent) {
    return Collecting::CollectingLayout::CreateWindow<PartyMemberUpgradeWindow>(AssetPath, parent);
}

void PartyMemberUpgradeWindow::Awake() {
    // Looked up on the window's own object; without a controller, Close returns early and the tab
    // bar stays as Open left it.
    _windowController = GetComponent<UI::WindowController>();
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe([this](engine::Unit) { Close(); }).AddTo(this);
    if (_windowController)
        _windowController->OnBackgroundClickAsObservable().Subscribe([this](engine::Unit) { Close(); }).AddTo(this);
}

void PartyMemberUpgradeWindow::Open() {
    if (_windowController) _windowController->Open();
    Main::SceneTabBar::Hide(true);
}

void PartyMemberUpgradeWindow::Close() {
    // Closing is only possible once the window stands open, and only once.
    if (_isClosing || !_windowController || !_windowController->IsOpened()) return;
    // Set before the controller is told to close, and not reset here, so a second click during
    // closing does nothing.
    _isClosing = true;
    _windowController->Close();
    Main::SceneTabBar::Show();
    Main::SaveUtility::SaveIfNeeded(false);
}

} // namespace Korvane::Scripts::Scenes::Store
