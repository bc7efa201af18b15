#pragma once

#include "engine/core/Component.h"
#include "engine/rx/Unit.h"
#include "foundation/tabbar/SceneTabBar.h"

namespace Korvane::Scripts::Scenes::Menu {

// How both menu panels open a window: made with no parent, opened at once, the tab bar slid away
// while it is open and back as it begins to close.
template <class TWindow>
TWindow* OpenMenuWindow(engine::Component& panel) {
    TWindow* window = TWindow::Create(nullptr);
    window->Open();
    window->OnWillCloseAsObservable().Subscribe([](engine::Unit) { Main::SceneTabBar::Show(); }).AddTo(&panel);
    Main::SceneTabBar::Hide(true);
    return window;
}

} // namespace Korvane::Scripts::Scenes::Menu
