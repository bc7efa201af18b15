#include "services/reward/RewardAdProcessor.h"

#include <stdexcept>

#include "data/master/MD.h"
#include "data/master/types/RewardBonusCategoryExtension.h"
#include "data/rules/FeverPoint.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Marquet::Reward {

using Scripts::MasterData::MD;
using Scripts::MasterData::Types::RewardBonusCategoryExtension;
using Scripts::SaveData::Save;

namespace {

const engine::TimeSpan GlobalSpacing = engine::TimeSpan::FromMinutes(5);

// A grant stamped later than now (a clock set back) counts as made now.
engine::TimeSpan Since(engine::DateTime now, engine::DateTime then) {
    return then > now ? engine::TimeSpan::Zero() : now - then;
}

} // namespace

bool RewardAdProcessor::CheckTimeSpan(Category category) {
    const engine::DateTime now = engine::Engine::Current().clock().UtcNow();
    const auto& bonuses = Save::RewardBonuses();
    if (Since(now, bonuses.GetAnyLastEnabledTime()) < GlobalSpacing) return false;
    return Since(now, bonuses.GetLastEnabledTime(category)) >= RewardBonusCategoryExtension::GetCoolTime(category);
}

bool RewardAdProcessor::CanShowReward(Category category) {
    if (category != Category::FeverGaugeUp && category != Category::BonusCustomer && category != Category::RareDrop &&
        category != Category::FirstAttack && category != Category::Energy) {
        throw std::out_of_range("category");
    }
    if (Save::Store().GetRank().IntValue() < 2) return false;
    const auto& bonuses = Save::RewardBonuses();
    if (bonuses.IsEnabled(category)) return false;
    if (!CheckTimeSpan(category)) return false;
    switch (category) {
    case Category::FeverGaugeUp:
        return !bonuses.IsEnabled(Category::BonusCustomer) && !Scripts::Scenes::Store::StoreSaveUtility::IsFever() &&
               Save::Store().GetFeverPoint().IntValue() < Scripts::Scenes::Common::FeverPoint::MaxValue;
    case Category::BonusCustomer:
        return !bonuses.IsEnabled(Category::FeverGaugeUp) && Save::Store().GetBonusCustomerCoolTime() > engine::TimeSpan::Zero();
    case Category::RareDrop: return !bonuses.IsEnabled(Category::FirstAttack);
    case Category::FirstAttack: return false;
    case Category::Energy: {
        if (Save::PlayerEnergy().Get().IntValue() > 10) return false;
        for (const auto& shop : MD::Shop().GetAllData()) {
            if (Save::ShopMaking().GetWaitTime(shop.Id()) > engine::TimeSpan::Zero()) return true;
        }
        return false;
    }
    }
    throw std::out_of_range("category");
}

bool RewardAdProcessor::CanShowStore() { return CanShowReward(Category::FeverGaugeUp) || CanShowReward(Category::BonusCustomer); }
bool RewardAdProcessor::CanShowQuest() { return CanShowReward(Category::RareDrop) || CanShowReward(Category::FirstAttack); }
bool RewardAdProcessor::CanShowTown() { return CanShowReward(Category::Energy); }

} // namespace Korvane::Marquet::Reward
