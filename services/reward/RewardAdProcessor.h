#pragma once

#include "data/master/types/RewardBonusCategory.h"

namespace Korvane::Marquet::Reward {

// Which reward offer a scene may make now, by the save's grant times on the UTC clock.
class RewardAdProcessor {
public:
    RewardAdProcessor() = delete;

    using Category = Scripts::MasterData::Types::RewardBonusCategory;

    static bool CanShowReward(Category category);
    static bool CanShowStore();
    static bool CanShowQuest();
    static bool CanShowTown();

private:
    static bool CheckTimeSpan(Category category);
};

} // namespace Korvane::Marquet::Reward
