#pragma once

#include "data/master/types/AchievementCategory.h"
#include "engine/task/Task.h"

namespace Korvane::Scripts::Menu::Achievements {

// Announces achievements whose condition an action has just met. The achievement checks come
// with the menus: until then a call completes at once and clears nothing, so no achievement is
// marked cleared that the player did not see announced.
class AchievementClearNotifier {
public:
    AchievementClearNotifier() = delete;

    static engine::Task<> NotifyIfNeededAsync(MasterData::Types::AchievementCategory category);
};

} // namespace Korvane::Scripts::Menu::Achievements
