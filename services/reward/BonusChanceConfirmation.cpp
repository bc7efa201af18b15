/*
 * Joins the menu's window to the offer logic, which itself includes no menu header.
 */
#include "services/reward/BonusChanceConfirmation.h"

#include "menu/bonuschance/BonusChanceWindow.h"
#include "services/reward/RewardAdProcessor.h"

namespace Korvane::Marquet::Reward {

void UseBonusChanceWindow() {
    using Scripts::Scenes::Menu::BonusChanceWindow;
    // Registered first, so the confirmation is not installed before its template.
    BonusChanceWindow::RegisterTemplate();
    RewardAdProcessor::SetConfirmWindow(&BonusChanceWindow::Confirm);
}

} // namespace Korvane::Marquet::Reward
