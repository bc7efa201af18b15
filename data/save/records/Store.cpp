/*
 * Registers the store's twelve values and changes them by reading the current one, computing the
 * next and writing it back. Rank, popularity, gems and fever points use their types' limits, plain
 * counters the 32-bit range, and the three timers stop at zero. The observables convert each
 * stored integer to its value type for subscribers.
 */
#include "data/save/records/Store.h"

#include "data/save/records/RecordArithmetic.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Import and export follow this order.
void Store::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &_rank,
        &_money,
        &_popularity,
        &_gem,
        &_totalSales,
        &_tableLevel,
        &_tableStockLevel,
        &_sellCountToPopularity,
        &_bonusCustomerCoolTime,
        &_feverPoint,
        &_feverTime,
        &_feverCoolTime,
    });
}

// A sum above StoreRank::MaxValue becomes that maximum.
void Store::AddRank(StoreRank rank) { SetRank(RecordArithmetic::CappedSum(GetRank(), rank)); }

void Store::AddTotalSales(Money money) { SetTotalSales(GetTotalSales() + money); }

engine::Observable<Store::Money> Store::TotalSalesAsObservable() const {
    return _totalSales.ValueAsObservable().Select([](const int32_t& value) { return Money(value); });
}

// Saturates at the 32-bit limits, so a full counter cannot wrap to a negative one.
void Store::AddSellCountToPopularity(int count) {
    _sellCountToPopularity.Set(RecordArithmetic::Sum(_sellCountToPopularity.Value(), count));
}

void Store::AddMoney(Money money) { SetMoney(GetMoney() + money); }

void Store::SubtractMoney(Money money) { SetMoney(GetMoney() - money); }

engine::Observable<Store::Money> Store::MoneyAsObservable() const {
    return _money.ValueAsObservable().Select([](const int32_t& value) { return Money(value); });
}

void Store::AddPopularity(Popularity popularity) {
    _popularity.Set(RecordArithmetic::CappedSum(GetPopularity(), popularity).IntValue());
}

// A difference below Popularity::MinValue is raised to it, so the caller gets no sign that less
// was taken than asked.
void Store::SubtractPopularity(Popularity popularity) {
    _popularity.Set(RecordArithmetic::FlooredDifference(GetPopularity(), popularity).IntValue());
}

engine::Observable<Store::Popularity> Store::PopularityAsObservable() const {
    return _popularity.ValueAsObservable().Select([](const int32_t& value) { return Popularity(value); });
}

// Only the integer range bounds this sum; a level limit has to be applied by the caller.
void Store::AddTableLevel(int amount) { _tableLevel.Set(RecordArithmetic::Sum(_tableLevel.Value(), amount)); }

void Store::AddTableStockLevel(int amount) {
    _tableStockLevel.Set(RecordArithmetic::Sum(_tableStockLevel.Value(), amount));
}

void Store::AddGem(Gem gem) { SetGem(RecordArithmetic::CappedSum(GetGem(), gem)); }

// Does not refuse a price above the balance: 30 minus 50 gives -20, which is raised to
// Gem::MinValue. Callers must compare with GetGem first.
void Store::SubtractGem(Gem gem) { SetGem(RecordArithmetic::FlooredDifference(GetGem(), gem)); }

engine::Observable<Store::Gem> Store::GemAsObservable() const {
    return _gem.ValueAsObservable().Select([](const int32_t& value) { return Gem(value); });
}

// With 10 seconds left and 15 elapsed the result is zero. There is no check for a finished timer,
// so a negative elapsed time would start it again from zero.
void Store::ProgressBonusCustomerCoolTime(engine::TimeSpan elapsed) {
    _bonusCustomerCoolTime.Set(RecordArithmetic::CountDown(_bonusCustomerCoolTime.Value(), elapsed));
}

void Store::AddFeverPoint(FeverPoint point) { SetFeverPoint(RecordArithmetic::CappedSum(GetFeverPoint(), point)); }

engine::Observable<Store::FeverPoint> Store::FeverPointAsObservable() const {
    return _feverPoint.ValueAsObservable().Select([](const int32_t& value) { return FeverPoint(value); });
}

// Fever time and its cool time are separate countdowns; neither starts or advances the other here,
// so the caller drives both.
void Store::ProgressFeverTime(engine::TimeSpan elapsed) {
    _feverTime.Set(RecordArithmetic::CountDown(_feverTime.Value(), elapsed));
}

void Store::ProgressFeverCoolTime(engine::TimeSpan elapsed) {
    _feverCoolTime.Set(RecordArithmetic::CountDown(_feverCoolTime.Value(), elapsed));
}

} // namespace Korvane::Scripts::SaveData::SaveData
