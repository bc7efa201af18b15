#pragma once

namespace Korvane::Scripts::Menu::BonusChance {

// The reward-offer dialog has closed, whatever the answer.
struct BonusChanceWindowCloseMessage {};

} // namespace Korvane::Scripts::Menu::BonusChance
