#pragma once

namespace Korvane::Scripts::Menu::BonusChance {

// The reward-offer dialog has opened.
struct BonusChanceWindowOpenMessage {};

} // namespace Korvane::Scripts::Menu::BonusChance
