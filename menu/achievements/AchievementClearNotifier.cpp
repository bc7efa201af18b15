#include "menu/achievements/AchievementClearNotifier.h"

namespace Korvane::Scripts::Menu::Achievements {

engine::Task<> AchievementClearNotifier::NotifyIfNeededAsync(MasterData::Types::AchievementCategory) { co_return; }

} // namespace Korvane::Scripts::Menu::Achievements
