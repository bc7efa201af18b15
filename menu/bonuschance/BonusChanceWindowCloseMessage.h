#pragma once

namespace Korvane::Scripts::Scenes::Common::Ads {

// The reward-offer dialog has closed, whatever the answer.
struct BonusChanceWindowCloseMessage {};

} // namespace Korvane::Scripts::Scenes::Common::Ads

namespace Korvane::Scripts::Menu::BonusChance {
using Scenes::Common::Ads::BonusChanceWindowCloseMessage;
} // namespace Korvane::Scripts::Menu::BonusChance
