/*
 * Holds the store's progress as a set of save values, each with its own key in store.dat. Callers
 * work with rule types such as Money or TableLevel: setters unwrap them to plain integers for the
 * save value, and getters wrap the stored number again. Time spans are stored as they are. Set
 * methods replace a value, Add and Subtract methods change it by an amount, and Progress methods
 * take the elapsed time. The observables let other code follow money, gems, popularity, total
 * sales and the fever. StoreTables reads the table level from here to decide which tables are
 * enabled.
 */
#pragma once

#include <string>
#include <vector>

#include "data/rules/FeverPoint.h"
#include "data/rules/Gem.h"
#include "data/rules/Money.h"
#include "data/rules/Popularity.h"
#include "data/rules/StoreRank.h"
#include "data/rules/TableLevel.h"
#include "data/rules/TableStockLevel.h"
#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueTimeSpan.h"
#include "engine/core/TimeSpan.h"
#include "engine/rx/Observable.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The store's money, rank, tables and gauges. The rules of the store decide what changes them.
class Store : public SaveDataBase {
public:
    using Money = Scenes::Common::Money;
    using Popularity = Scenes::Common::Popularity;
    using Gem = Scenes::Common::Gem;
    using FeverPoint = Scenes::Common::FeverPoint;
    using StoreRank = Scenes::Common::StoreRank;
    using TableLevel = Scenes::Common::TableLevel;
    using TableStockLevel = Scenes::Common::TableStockLevel;

    std::string FileName() const override { return "store.dat"; }

    // Passes the rank's number straight to the save value; the stop at the top rank belongs to
    // AddRank.
    void SetRank(StoreRank rank) { _rank.Set(rank.IntValue()); }
    // Stops at the top rank.
    void AddRank(StoreRank rank);
    StoreRank GetRank() const { return StoreRank(_rank.Value()); }

    void SetTotalSales(Money money) { _totalSales.Set(money.IntValue()); }
    void AddTotalSales(Money money);
    Money GetTotalSales() const { return Money(_totalSales.Value()); }
    // The save value publishes plain integers, so this has to turn each one into Money, unlike
    // FeverTimeAsObservable, which can pass its stream on unchanged.
    engine::Observable<Money> TotalSalesAsObservable() const;

    // Units sold since the last whole popularity point.
    void SetSellCountToPopularity(int count) { _sellCountToPopularity.Set(count); }
    void AddSellCountToPopularity(int count);
    int GetSellCountToPopularity() const { return _sellCountToPopularity.Value(); }

    void SetMoney(Money money) { _money.Set(money.IntValue()); }
    void AddMoney(Money money);
    void SubtractMoney(Money money);
    Money GetMoney() const { return Money(_money.Value()); }
    engine::Observable<Money> MoneyAsObservable() const;

    void SetPopularity(Popularity popularity) { _popularity.Set(popularity.IntValue()); }
    void AddPopularity(Popularity popularity);
    void SubtractPopularity(Popularity popularity);
    Popularity GetPopularity() const { return Popularity(_popularity.Value()); }
    engine::Observable<Popularity> PopularityAsObservable() const;

    // The number of enabled sales tables; the record sets no upper limit, the upgrade stops at 6.
    void SetTableLevel(TableLevel level) { _tableLevel.Set(level.IntValue()); }
    // Takes a plain number of levels to add, not a TableLevel.
    void AddTableLevel(int amount);
    TableLevel GetTableLevel() const { return TableLevel(_tableLevel.Value()); }

    // The record sets no upper limit; the upgrade stops at 21.
    void SetTableStockLevel(TableStockLevel level) { _tableStockLevel.Set(level.IntValue()); }
    void AddTableStockLevel(int amount);
    TableStockLevel GetTableStockLevel() const { return TableStockLevel(_tableStockLevel.Value()); }

    void SetGem(Gem gem) { _gem.Set(gem.IntValue()); }
    void AddGem(Gem gem);
    void SubtractGem(Gem gem);
    Gem GetGem() const { return Gem(_gem.Value()); }
    engine::Observable<Gem> GemAsObservable() const;

    void SetBonusCustomerCoolTime(engine::TimeSpan time) { _bonusCustomerCoolTime.Set(time); }
    engine::TimeSpan GetBonusCustomerCoolTime() const { return _bonusCustomerCoolTime.Value(); }
    // Counts down, not below zero.
    void ProgressBonusCustomerCoolTime(engine::TimeSpan elapsed);

    // The record sets no upper limit here; AddFeverPoint stops at the gauge's 1000.
    void SetFeverPoint(FeverPoint point) { _feverPoint.Set(point.IntValue()); }
    void AddFeverPoint(FeverPoint point);
    FeverPoint GetFeverPoint() const { return FeverPoint(_feverPoint.Value()); }
    engine::Observable<FeverPoint> FeverPointAsObservable() const;

    // A fever is on while its time left is above zero.
    void SetFeverTime(engine::TimeSpan time) { _feverTime.Set(time); }
    engine::TimeSpan GetFeverTime() const { return _feverTime.Value(); }
    engine::Observable<engine::TimeSpan> FeverTimeAsObservable() const { return _feverTime.ValueAsObservable(); }
    void ProgressFeverTime(engine::TimeSpan elapsed);

    void SetFeverCoolTime(engine::TimeSpan time) { _feverCoolTime.Set(time); }
    engine::TimeSpan GetFeverCoolTime() const { return _feverCoolTime.Value(); }
    // Separate from ProgressFeverTime: the time a fever has left and the cool time are two values,
    // and each needs its own call with the elapsed time.
    void ProgressFeverCoolTime(engine::TimeSpan elapsed);

protected:
    // The list takes plain pointers and no ownership. The values are members of this record, so
    // the list must not be used after the record is gone.
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    // The arguments start with the key in the file, the starting value and the upper limit, where
    // 0 means no limit. Entries are found by key, so a renamed key no longer matches what existing
    // saves hold.
    SaveValue::SaveValueInteger _rank{"rnk", 1, 0, 0};
    // A new store starts with 100. The cap also keeps sums in range: two full amounts make
    // 1,999,999,998, which still fits a signed 32-bit integer.
    SaveValue::SaveValueInteger _money{"mny", 100, 999'999'999, 0};
    SaveValue::SaveValueInteger _popularity{"ppl", 0, 99'999, 0};
    SaveValue::SaveValueInteger _gem{"gem", 0, 0, 0};
    // Kept apart from the money and without a Subtract method, so spending does not lower it.
    SaveValue::SaveValueInteger _totalSales{"tsl", 0, 999'999'999, 0};
    // Starts at 1, which enables table 1 and no other, since StoreTables::IsEnabled compares the
    // level with the table id.
    SaveValue::SaveValueInteger _tableLevel{"tbl", 1, 0, 0};
    SaveValue::SaveValueInteger _tableStockLevel{"tbs", 1, 0, 0};
    SaveValue::SaveValueInteger _sellCountToPopularity{"scp", 0, 0, 0};
    SaveValue::SaveValueTimeSpan _bonusCustomerCoolTime{"bct", engine::TimeSpan::Zero()};
    SaveValue::SaveValueInteger _feverPoint{"fvp", 0, 0, 0};
    // Zero means that no fever is on, so a new save starts outside one.
    SaveValue::SaveValueTimeSpan _feverTime{"fbt", engine::TimeSpan::Zero()};
    SaveValue::SaveValueTimeSpan _feverCoolTime{"fct", engine::TimeSpan::Zero()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
