#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Menu {

// The menu's main panel: How to play, achievements, the item book and, when the template has it,
// New Game+, unlocked once every achievement that is not secret is cleared. The lock is worked
// out once, when the panel is made.
class MainMenu : public CustomMonoBehaviour {
public:
    MainMenu() = default;
    MainMenu(const MainMenu&) = default;

    void OpenHowToPlayWindow();
    // First starts the check of every category, so an achievement met meanwhile is announced.
    void OpenAchievementWindow();
    void OpenBookWindow();
    void OpenNewGamePlusWindow();

    // All of the non-secret achievements are cleared (true for none).
    static bool IsNewGamePlusUnlocked();

    struct Parts {
        UI::CustomButton* howToPlayButton;
        UI::CustomButton* achievementButton;
        UI::CustomButton* bookButton;
        // Optional: the template may leave it out.
        UI::CustomButton* newGamePlusButton;
        engine::GameObject* newGamePlusButtonLockedNode;
    };
    void SetParts(const Parts& parts);
    UI::CustomButton* howToPlayButton() const { return _howToPlayButton.get(); }
    UI::CustomButton* achievementButton() const { return _achievementButton.get(); }
    UI::CustomButton* bookButton() const { return _bookButton.get(); }
    UI::CustomButton* newGamePlusButton() const { return _newGamePlusButton.get(); }
    engine::GameObject* newGamePlusButtonLockedNode() const { return _newGamePlusButtonLockedNode.get(); }

protected:
    void Awake() override;

private:
    void Bind(UI::CustomButton* button, void (MainMenu::*open)());

    engine::Ref<UI::CustomButton> _howToPlayButton;
    engine::Ref<UI::CustomButton> _achievementButton;
    engine::Ref<UI::CustomButton> _bookButton;
    engine::Ref<UI::CustomButton> _newGamePlusButton;
    engine::Ref<engine::GameObject> _newGamePlusButtonLockedNode;
};

} // namespace Korvane::Scripts::Scenes::Menu
