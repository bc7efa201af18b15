/*
 * Builds one row per member of the reward kind enumeration and registers its three values with the
 * base record, which resets, imports and exports them. The latest-grant query scans the same rows.
 */
#include "data/save/records/RewardBonuses.h"

#include <memory>

namespace Korvane::Scripts::SaveData::SaveData {

// The kind's number is part of each key, so kind 2 uses e_2, n_2 and t_2; renumbering the
// enumeration would change the keys.
RewardBonuses::Bonus::Bonus(int category)
    : IsEnabled("e_" + std::to_string(category), false),
      IsNew("n_" + std::to_string(category), true),
      LastEnabledTime("t_" + std::to_string(category), engine::DateTime::MinValue()) {}

void RewardBonuses::Bonus::RegisterTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {&IsEnabled, &IsNew, &LastEnabledTime});
}

void RewardBonuses::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    using MasterData::Types::EnumMembers;
    using MasterData::Types::RewardBonusCategory;
    // Every kind of the enumeration, ascending.
    for (const auto& member : EnumMembers<RewardBonusCategory>::Members) {
        const int category = static_cast<int>(member.value);
        _bonuses.Add(category, std::make_unique<Bonus>(category)).RegisterTo(saveValues);
    }
}

// Starts from the minimum date and keeps the greater time, so an empty set of rows also yields the
// minimum.
engine::DateTime RewardBonuses::GetAnyLastEnabledTime() const {
    engine::DateTime latest = engine::DateTime::MinValue();
    for (const auto& [category, bonus] : _bonuses) {
        if (bonus->LastEnabledTime.Value() > latest) latest = bonus->LastEnabledTime.Value();
    }
    return latest;
}

} // namespace Korvane::Scripts::SaveData::SaveData
