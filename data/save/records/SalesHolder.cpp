/*
 * Registers the three uncollected amounts and changes each by reading it as its value type,
 * computing the new amount and storing the plain integer. Money and energy rely on their types'
 * own operators, while popularity goes through RecordArithmetic.
 */
#include "data/save/records/SalesHolder.h"

#include "data/save/records/RecordArithmetic.h"

namespace Korvane::Scripts::SaveData::SaveData {

void SalesHolder::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {&_collectableMoney, &_collectablePopularity, &_collectableEnergy});
}

void SalesHolder::AddMoney(Money money) { _collectableMoney.Set((GetCollectableMoneyAmount() + money).IntValue()); }

void SalesHolder::SubtractMoney(Money money) {
    _collectableMoney.Set((GetCollectableMoneyAmount() - money).IntValue());
}

// The sum is formed in 64 bits and then capped at Popularity::MaxValue, so it cannot wrap.
void SalesHolder::AddPopularity(Popularity popularity) {
    _collectablePopularity.Set(RecordArithmetic::CappedSum(GetCollectablePopularityAmount(), popularity).IntValue());
}

// Only the lower end is checked: a result under Popularity::MinValue becomes that minimum.
void SalesHolder::SubtractPopularity(Popularity popularity) {
    _collectablePopularity.Set(
        RecordArithmetic::FlooredDifference(GetCollectablePopularityAmount(), popularity).IntValue());
}

void SalesHolder::AddEnergy(Energy energy) {
    _collectableEnergy.Set((GetCollectableEnergyAmount() + energy).IntValue());
}

void SalesHolder::SubtractEnergy(Energy energy) {
    _collectableEnergy.Set((GetCollectableEnergyAmount() - energy).IntValue());
}

} // namespace Korvane::Scripts::SaveData::SaveData
