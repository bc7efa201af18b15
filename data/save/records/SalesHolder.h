/*
 * Declares a save record of three independent integers, wrapped in the money, popularity and
 * energy types when read and unwrapped when written. Nothing here transfers an amount elsewhere: a
 * caller that picks sales up reads the amount, credits it and subtracts it here.
 */
#pragma once

#include <string>
#include <vector>

#include "data/rules/Energy.h"
#include "data/rules/Money.h"
#include "data/rules/Popularity.h"
#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Sales made but not picked up yet; picking them up moves them on to the store and the energy.
class SalesHolder : public SaveDataBase {
public:
    using Money = Scenes::Common::Money;
    using Popularity = Scenes::Common::Popularity;
    using Energy = Scenes::Common::Energy;

    std::string FileName() const override { return "sales.dat"; }

    void AddMoney(Money money);
    void SubtractMoney(Money money);
    Money GetCollectableMoneyAmount() const { return Money(_collectableMoney.Value()); }

    void AddPopularity(Popularity popularity);
    void SubtractPopularity(Popularity popularity);
    Popularity GetCollectablePopularityAmount() const { return Popularity(_collectablePopularity.Value()); }

    void AddEnergy(Energy energy);
    void SubtractEnergy(Energy energy);
    Energy GetCollectableEnergyAmount() const { return Energy(_collectableEnergy.Value()); }

protected:
    // The order in which values are appended is the order of import and export.
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    // The base record keeps raw pointers to these members. It also forbids copying, so the
    // pointers cannot end up referring to another record's values.
    SaveValue::SaveValueInteger _collectableMoney{"cmn", 0, 0, 0};
    SaveValue::SaveValueInteger _collectablePopularity{"cpp", 0, 0, 0};
    SaveValue::SaveValueInteger _collectableEnergy{"cen", 0, 0, 0};
};

} // namespace Korvane::Scripts::SaveData::SaveData
