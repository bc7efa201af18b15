/*
 * Turns clicks on the main panel's buttons into menu windows. SetParts stores the buttons and
 * Awake binds them to the open methods, so the parts must be in place before Awake runs. Each open
 * method goes through OpenMenuWindow, which also hides the tab bar until the window begins to
 * close.
 */
#include "menu/MainMenu.h"

#include <algorithm>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "menu/MenuWindowOpener.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "menu/achievements/AchievementListWindow.h"
#include "menu/book/BookItemSelectWindow.h"
#include "menu/help/HowToPlayWindow.h"
#include "menu/newgameplus/NewGamePlusWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

void MainMenu::SetParts(const Parts& parts) {
    _howToPlayButton = parts.howToPlayButton;
    _achievementButton = parts.achievementButton;
    _bookButton = parts.bookButton;
    _newGamePlusButton = parts.newGamePlusButton;
    _newGamePlusButtonLockedNode = parts.newGamePlusButtonLockedNode;
}

void MainMenu::Bind(UI::CustomButton* button, void (MainMenu::*open)()) {
    button->OnClickAsObservable().Subscribe([this, open](engine::Unit) { (this->*open)(); }).AddTo(this);
}

void MainMenu::Awake() {
    Bind(_howToPlayButton.get(), &MainMenu::OpenHowToPlayWindow);
    Bind(_achievementButton.get(), &MainMenu::OpenAchievementWindow);
    Bind(_bookButton.get(), &MainMenu::OpenBookWindow);
    // The three buttons above are required; without this one there is no lock to work out either.
    if (!_newGamePlusButton) return;
    Bind(_newGamePlusButton.get(), &MainMenu::OpenNewGamePlusWindow);
    const bool unlocked = IsNewGamePlusUnlocked();
    // Node and button take the same value, so a locked entry is both covered and disabled.
    if (_newGamePlusButtonLockedNode) _newGamePlusButtonLockedNode->SetActive(!unlocked);
    _newGamePlusButton->SetEnabled(unlocked);
}

bool MainMenu::IsNewGamePlusUnlocked() {
    const auto& rows = MasterData::MD::Achievement().GetAllData();
    // A secret row passes without a look at the save; the first open row that is not secret ends
    // the search with false.
    return std::all_of(rows.begin(), rows.end(),
                       [](const auto& row) { return row.Secret() || SaveData::Save::Achievements().IsCleared(row.Id()); });
}

void MainMenu::OpenHowToPlayWindow() { OpenMenuWindow<HowToPlayWindow>(*this); }

void MainMenu::OpenAchievementWindow() {
    // Not awaited, so the window opens without waiting for banners to finish.
    Marquet::AchievementClearNotifier::NotifyIfNeededAsync(MasterData::Types::AchievementCategory::None).Forget();
    OpenMenuWindow<Store::AchievementListWindow>(*this);
}

void MainMenu::OpenBookWindow() { OpenMenuWindow<Store::BookItemSelectWindow>(*this); }

void MainMenu::OpenNewGamePlusWindow() { OpenMenuWindow<NewGamePlusWindow>(*this); }

} // namespace Korvane::Scripts::Scenes::Menu
