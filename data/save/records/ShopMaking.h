#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueTimeSpan.h"
#include "engine/core/TimeSpan.h"
#include "engine/rx/Observable.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per town shop row: the crafting job it runs, with its time left and total time. A shop id
// without a row throws engine::KeyNotFoundException.
class ShopMaking : public SaveDataBase {
public:
    // One shop of the shop table.
    class Shop {
    public:
        explicit Shop(int id);
        Shop(const Shop&) = delete;
        Shop& operator=(const Shop&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueInteger MakingItem;
        SaveValue::SaveValueInteger Amount;
        SaveValue::SaveValueTimeSpan WaitTime;
        SaveValue::SaveValueTimeSpan MaxTime;
    };

    std::string FileName() const override { return "making.dat"; }

    // Time left and total time both become waitTime.
    void StartMaking(int shopId, int itemId, int amount, engine::TimeSpan waitTime);
    bool IsMaking(int shopId) const { return Row(shopId).MakingItem.Value() > 0; }
    bool IsCompleted(int shopId) const { return IsMaking(shopId) && Row(shopId).WaitTime.Value() <= engine::TimeSpan::Zero(); }
    int GetMakingItem(int shopId) const { return Row(shopId).MakingItem.Value(); }
    int GetAmount(int shopId) const { return Row(shopId).Amount.Value(); }
    engine::TimeSpan GetWaitTime(int shopId) const { return Row(shopId).WaitTime.Value(); }
    engine::TimeSpan GetMaxTime(int shopId) const { return Row(shopId).MaxTime.Value(); }
    void Reset(int shopId);

    // Every shop, in shop-table order. A negative elapsed time lengthens running jobs.
    void ProgressMaking(engine::TimeSpan elapsed);
    // Nothing while paused, for an idle shop or for a job already done; never below zero.
    void ProgressMaking(int shopId, engine::TimeSpan elapsed);
    // Not saved: every start of the app begins unpaused.
    void PauseMakingProgress() { _pauseMakingProgress = true; }
    void ResumeMakingProgress() { _pauseMakingProgress = false; }
    bool IsMakingProgressPaused() const { return _pauseMakingProgress; }

    engine::Observable<int32_t> OnMakingItemChangedAsObservable(int shopId) const {
        return Row(shopId).MakingItem.ValueAsObservable();
    }
    engine::Observable<engine::TimeSpan> OnWaitTimeChangedAsObservable(int shopId) const {
        return Row(shopId).WaitTime.ValueAsObservable();
    }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    Shop& Row(int shopId) const { return _shops.Get(shopId); }
    static void Progress(Shop& shop, engine::TimeSpan elapsed);

    SaveDataRows<Shop> _shops;
    bool _pauseMakingProgress = false;
};

} // namespace Korvane::Scripts::SaveData::SaveData
