#pragma once

namespace Korvane::Scripts::Scenes::Common::Ads {

// The reward-offer dialog has opened.
struct BonusChanceWindowOpenMessage {};

} // namespace Korvane::Scripts::Scenes::Common::Ads

namespace Korvane::Scripts::Menu::BonusChance {
using Scenes::Common::Ads::BonusChanceWindowOpenMessage;
} // namespace Korvane::Scripts::Menu::BonusChance
