#pragma once

#include <string>

#include "foundation/shell/ShellFixture.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "menu/MainMenu.h"
#include "menu/MenuSceneManager.h"
#include "menu/SubMenu.h"
#include "story/StoryTemplates.h"
#include "story/TutorialPlayer.h"

namespace menu_test {

using Korvane::Scripts::Scenes::Main::SceneTabBar;

// The app as main() sets it up, the story templates too (the achievement tutorial plays on an
// event screen), and helpers to reach the menu tab.
class MenuFixture : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
    }

    // The menu scene shown, started alone on the save as it is.
    void ShowMenu() {
        Start("MenuScene");
        ASSERT_TRUE(StepUntilShown("MenuScene", 30));
        Step(5);
    }
    Korvane::Scripts::Scenes::Menu::MainMenu* mainMenu() { return Find<Korvane::Scripts::Scenes::Menu::MainMenu>(); }
    Korvane::Scripts::Scenes::Menu::SubMenu* subMenu() { return Find<Korvane::Scripts::Scenes::Menu::SubMenu>(); }
    Korvane::Scripts::Scenes::Menu::MenuSceneManager* manager() {
        return Find<Korvane::Scripts::Scenes::Menu::MenuSceneManager>();
    }
    // The bar's place: at its shown or its hidden position.
    bool BarHidden() {
        SceneTabBar* bar = SceneTabBar::Instance();
        return bar && bar->background()->transform()->localPosition().y == bar->hiddenPosition().y;
    }
    template <class Window>
    Window* OpenedWindow(int frames = 30) {
        Window* window = nullptr;
        rt->StepUntil([&] {
            window = Find<Window>();
            return window && window->windowController()->IsOpened();
        }, frames);
        return window && window->windowController()->IsOpened() ? window : nullptr;
    }
};

} // namespace menu_test
