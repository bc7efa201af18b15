#include "menu/MenuTemplates.h"

#include "foundation/animation/ImageCharacter.h"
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
#include "store/letters/LetterTemplates.h"

namespace Korvane::Scripts::Scenes::Menu {

void MenuTemplates::Register() {
    Store::AchievementListWindow::RegisterTemplate();
    Store::BookItemSelectWindow::RegisterTemplate();
    HowToPlayWindow::RegisterTemplate();
    CreditWindow::RegisterTemplate();
    LicenseWindow::RegisterTemplate();
    ConfigWindow::RegisterTemplate();
    LanguageWindow::RegisterTemplate();
    RecordWindow::RegisterTemplate();
    NewGamePlusWindow::RegisterTemplate();
    SupportWindow::RegisterTemplate();
    DataTransferWindow::RegisterTemplate();
    BonusChanceWindow::RegisterTemplate();
    // The letter records the main menu opens, and the walking picture of their senders.
    Store::LetterTemplates::Register();
    Common::ImageCharacter::RegisterTemplate();
}

} // namespace Korvane::Scripts::Scenes::Menu
