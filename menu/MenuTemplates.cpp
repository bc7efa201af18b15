/*
 * Gathers the template registration of the menu windows in one call, which
 * MenuSceneManager::RegisterScene makes.
 */
#include "menu/MenuTemplates.h"

#include "menu/achievements/AchievementListWindow.h"
#include "menu/bonuschance/BonusChanceWindow.h"
#include "menu/book/BookItemSelectWindow.h"
#include "menu/config/ConfigWindow.h"
#include "menu/help/CreditWindow.h"
#include "menu/help/HowToPlayWindow.h"
#include "menu/help/LicenseWindow.h"
#include "menu/newgameplus/NewGamePlusWindow.h"
#include "menu/records/RecordWindow.h"
#include "menu/support/SupportWindow.h"
#include "menu/transfer/DataTransferWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

// The list is kept by hand, so a new menu window needs a line here. It also covers windows that
// neither button panel opens directly, such as the records and data transfer ones.
void MenuTemplates::Register() {
    Store::AchievementListWindow::RegisterTemplate();
    Store::BookItemSelectWindow::RegisterTemplate();
    HowToPlayWindow::RegisterTemplate();
    CreditWindow::RegisterTemplate();
    LicenseWindow::RegisterTemplate();
    ConfigWindow::RegisterTemplate();
    // Has no include of its own above; its declaration comes in through another header.
    LanguageWindow::RegisterTemplate();
    RecordWindow::RegisterTemplate();
    NewGamePlusWindow::RegisterTemplate();
    SupportWindow::RegisterTemplate();
    DataTransferWindow::RegisterTemplate();
    BonusChanceWindow::RegisterTemplate();
}

} // namespace Korvane::Scripts::Scenes::Menu
