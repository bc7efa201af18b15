#pragma once

#include <deque>

#include "data/master/AchievementData.h"
#include "data/master/types/AchievementCategory.h"

namespace Korvane::Marquet {

// The award rules behind the clear banner: which rows a check queues and which entry is
// announced next. The banner itself only shows what TakeNext hands it.
class AchievementClearQueue {
public:
    using AchievementCategory = Scripts::MasterData::Types::AchievementCategory;
    using AchievementData = Scripts::MasterData::AchievementData;

    // Checks do nothing until the opening tutorial has been played to its end.
    static bool IsCheckAllowed();

    // Appends, in table order, the uncleared rows of the category (None: every category) whose
    // condition is met now. A row already waiting is appended again; TakeNext drops the repeat.
    // Returns whether anything was appended.
    bool Enqueue(AchievementCategory category);

    // Removes entries until one that is still uncleared, marks it cleared in the save and returns
    // it; nullptr once the queue is empty. The record is changed before the banner shows, so a
    // cut-short banner still leaves its achievement awarded.
    const AchievementData* TakeNext();

    bool IsEmpty() const { return _achievementsToNotify.empty(); }

private:
    std::deque<const AchievementData*> _achievementsToNotify;
};

} // namespace Korvane::Marquet
