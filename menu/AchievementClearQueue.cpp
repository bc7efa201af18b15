/*
 * Finds newly met achievements in the master table and hands them out one at a time. Enqueue only
 * collects rows and leaves the record alone; TakeNext is what marks an achievement as cleared, and
 * both test the record first.
 */
#include "menu/AchievementClearQueue.h"

#include "data/master/MD.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "menu/AchievementProgressChecker.h"

namespace Korvane::Marquet {

using Scripts::MasterData::MD;
using Scripts::SaveData::Save;
using Scripts::Scenes::Common::AchievementProgressChecker;

bool AchievementClearQueue::IsCheckAllowed() { return Scripts::Scenes::Main::SaveUtility::TutorialFinished(); }

bool AchievementClearQueue::Enqueue(AchievementCategory category) {
    bool appended = false;
    for (const auto& row : MD::Achievement().GetAllData()) {
        if (category != AchievementCategory::None && row.Category() != category) continue;
        if (Save::Achievements().IsCleared(row.Id())) continue;
        if (!AchievementProgressChecker::IsConditionCleared(row)) continue;
        // Stores the row's address, so the table has to outlive the waiting entries.
        _achievementsToNotify.push_back(&row);
        appended = true;
    }
    return appended;
}

const AchievementClearQueue::AchievementData* AchievementClearQueue::TakeNext() {
    while (!_achievementsToNotify.empty()) {
        const AchievementData* entry = _achievementsToNotify.front();
        _achievementsToNotify.pop_front();
        // An earlier entry for the same row may have been awarded since this one was queued.
        if (Save::Achievements().IsCleared(entry->Id())) continue;
        Save::Achievements().SetCleared(entry->Id(), true);
        return entry;
    }
    return nullptr;
}

} // namespace Korvane::Marquet
