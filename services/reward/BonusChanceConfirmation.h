#pragma once

namespace Korvane::Marquet::Reward {

// Reward offers ask through the menu's bonus-chance window: its template registered and set as
// the offers' confirmation, as the game runs them.
void UseBonusChanceWindow();

} // namespace Korvane::Marquet::Reward
