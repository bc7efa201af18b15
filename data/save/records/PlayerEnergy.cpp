/*
 * Registers the energy and healing time, works out the maximum from the item bonus and the Making
 * badge, and offers energy changes as typed values. The maximum is computed on each call and not
 * stored, so it follows its inputs.
 */
#include "data/save/records/PlayerEnergy.h"

#include "data/master/MD.h"
#include "data/rules/ItemBonus.h"
#include "data/rules/ValueTypeMath.h"
#include "data/save/records/RecordArithmetic.h"
#include "engine/core/KeyNotFoundException.h"

namespace Korvane::Scripts::SaveData::SaveData {

void PlayerEnergy::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {&_energy, &_healingTime});
}

PlayerEnergy::Energy PlayerEnergy::GetMax() {
    using MasterData::BadgeData;
    const int bonus = Scenes::Common::ItemBonus::GetEffectValue(MasterData::Types::ItemBonusCategory::Energy);
    const BadgeData* badge = MasterData::MD::Badge().GetData(BadgeData::Category::Making);
    if (!badge) throw engine::KeyNotFoundException("the badge table has no Making badge");
    // With a bonus of 10 and a multiplier of 1.5 this is 1.5 times 60, or 90: the multiplier
    // scales the bonus as well as the base of 50.
    const float max = badge->Multiplier() * static_cast<float>(RecordArithmetic::Sum(bonus, 50));
    return Energy(Scenes::Common::ValueTypeMath::FloatResultToInt(max));
}

engine::Observable<PlayerEnergy::Energy> PlayerEnergy::EnergyAsObservable() const {
    return _energy.ValueAsObservable().Select([](const int32_t& value) { return Energy(value); });
}

} // namespace Korvane::Scripts::SaveData::SaveData
