/*
 * Turns customer visits into sales and moves the results between the save records. A visit counts
 * a table down, and the visit that brings the count to zero runs the sale, which works out money,
 * popularity, energy and fever points from the item's row. The first three are parked in the sales
 * holder until the Collect functions move them on, while fever points go straight to the store.
 * StartBackgroundSale and FinishBackgroundSale bracket a simulated stretch of the same selling.
 * Functions read the records afresh on each call, so the order of reads and writes inside them
 * matters.
 */
#include "store/StoreSaveUtility.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/master/MD.h"
#include "data/rules/FeverPoint.h"
#include "data/rules/ItemBonus.h"
#include "data/rules/ItemSorter.h"
#include "data/rules/SaveUtility.h"
#include "data/rules/StoreRank.h"
#include "data/rules/ValueTypeMath.h"
#include "data/save/Save.h"
#include "data/save/records/RecordArithmetic.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyNotFoundException.h"
#include "foundation/MessageSystem.h"
#include "store/BackgroundSaleProcessor.h"
#include "store/BackgroundSaleTimeCalculator.h"
#include "store/FeverEndMessage.h"
#include "store/FeverStartMessage.h"
#include "store/SellingTables.h"
#include "store/StoreTableDisplayMax.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Energy;
using Common::FeverPoint;
using Common::Money;
using Common::Popularity;
using MasterData::BadgeData;
using MasterData::MD;
using SaveData::Save;
using SaveData::SaveData::RecordArithmetic;

// Seconds before the Customer badge divides them. Rank 1 gives 3 - 1.5 / 7, about 2.79, and rank 7
// gives 1.5.
constexpr float BaseCustomerInterval = 3.0f;
constexpr float RankIntervalReduction = 1.5f;
constexpr float FeverCustomerInterval = 0.4f;
constexpr float BackgroundSaleIntervalFactor = 5.0f;
// Caps on an item's count-to-sell when a sale turns it into rewards: a count of 20 yields 10
// energy and 16 fever steps for each unit sold.
constexpr int EnergyStepsPerUnitCap = 10;
constexpr int FeverStepsPerUnitCap = 16;
// Floor of the interval that weights fever points, so a strong Customer badge cannot shrink the
// gain per step without end.
constexpr float MinFeverPointInterval = 1.0f;
constexpr int UnitsPerPopularity = 10;
constexpr int BaseFeverSeconds = 15;
constexpr int FeverCoolMinutes = 5;
constexpr int BonusCustomerCoolMinutes = 120;
constexpr int OverLimitEnergyCap = Energy::MaxValue;
constexpr int StorageCap = 999;

// A missing row throws instead of falling back to 1. The interval functions divide by this value,
// so the table's multipliers have to stay above zero.
float BadgeMultiplier(BadgeData::Category category) {
    const BadgeData* badge = MD::Badge().GetData(category);
    if (!badge) throw engine::KeyNotFoundException("the badge table has no badge of category " +
                                                   std::to_string(static_cast<int>(category)));
    return badge->Multiplier();
}

bool TutorialFinished() { return Main::SaveUtility::TutorialFinished(); }

} // namespace

Sales StoreSaveUtility::AttemptToSellFromTable(const MasterData::CustomerData&, int tableId, int amount, bool isFever,
                                               bool isBonusCharacter) {
    // Checked before the log is touched, so a visit to a table without an item counts no customer.
    if (!SellingTables::ItemOf(tableId)) return {};
    auto& tables = Save::StoreTables();
    int step;
    if (isBonusCharacter) {
        step = tables.GetCountToSell(tableId);
    } else {
        Save::Log().AddCustomerCount(1);
        step = isFever ? tables.GetCountToSell(tableId) : 1;
    }
    // With a count of 3, an ordinary visit leaves 2 and sells nothing; the third such visit
    // reaches zero and sells. A bonus or fever visit subtracts the whole count and sells at once.
    tables.SubtractCountToSell(tableId, step);
    if (tables.GetCountToSell(tableId) > 0) return {};
    return SellItemFromTable(tableId, amount, isFever);
}

Sales StoreSaveUtility::SellItemFromTable(int tableId, int amount, bool isFever) {
    const MasterData::ItemData* row = SellingTables::ItemOf(tableId);
    if (!row) return {};
    auto& tables = Save::StoreTables();
    auto& store = Save::Store();
    const auto [itemId, tableAmount] = tables.GetItem(tableId);
    // A table holding fewer units than asked for sells what it has; every reward below is based on
    // this number, not on `amount`.
    const int n = std::min(amount, tableAmount);

    // The product is formed in 64 bits, so a high price times many units cannot overflow an int
    // before it is narrowed.
    const Money money(RecordArithmetic::Saturate(static_cast<int64_t>(row->Price().IntValue()) * n));
    // A remainder outside 0 to 9 only comes from a damaged file; it must not mint popularity.
    const int carried = std::clamp(store.GetSellCountToPopularity(), 0, UnitsPerPopularity - 1);
    // The zero makes the whole fever-point product zero: a sale during fever does not charge the
    // next one.
    const float interval = isFever ? 0.0f : std::max(GetCustomerSpawnInterval(), MinFeverPointInterval);
    const float f = BadgeMultiplier(BadgeData::Category::Fever);
    const Energy energy(RecordArithmetic::Saturate(static_cast<int64_t>(n) * std::min(row->CountToSell(), EnergyStepsPerUnitCap)));
    // Units left over from earlier sales count too. With 7 carried and 5 sold, 12 units give 1
    // popularity, and the remainder of 2 is stored below for the next sale.
    const int64_t counted = static_cast<int64_t>(n) + carried;
    const Popularity popularity(RecordArithmetic::Saturate(counted / UnitsPerPopularity));
    const Sales sales(money, popularity, energy);

    tables.SubtractItem(tableId, n);
    // Restarts the countdown for the next sale, since the visit that led here had run it down to
    // zero.
    tables.SetCountToSell(tableId, row->CountToSell());

    auto& holder = Save::SalesHolder();
    holder.AddMoney(money);
    holder.AddPopularity(popularity);
    holder.AddEnergy(energy);

    store.AddTotalSales(money);
    store.SetSellCountToPopularity(static_cast<int>(counted % UnitsPerPopularity));

    const float feverSteps = static_cast<float>(RecordArithmetic::Saturate(
        static_cast<int64_t>(n) * std::min(row->CountToSell(), FeverStepsPerUnitCap)));
    // With a badge of 1, an interval of 2 seconds and 3 units of an item counting 20, the steps
    // are 3 x 16 = 48 and the gain is 96 points.
    store.AddFeverPoint(FeverPoint(Common::ValueTypeMath::FloatResultToInt(f * (interval * feverSteps))));

    auto& items = Save::Items();
    items.AddSoldCount(itemId, n);
    if (Common::ItemBonus::IsUpgradeUnlocked(itemId)) items.AddUpgradeSoldCount(itemId, n);

    // Read again because `tableAmount` is still the amount from before the sale.
    if (tables.GetItem(tableId).second <= 0) tables.RemoveItem(tableId);
    return sales;
}

float StoreSaveUtility::GetCustomerSpawnInterval() {
    // Rank 14 would give a zero interval that the background sale divides by.
    const int rank = std::clamp(Save::Store().GetRank().IntValue(), Common::StoreRank::MinValue, Common::StoreRank::MaxValue);
    const float base = BaseCustomerInterval -
                       RankIntervalReduction * static_cast<float>(rank) / static_cast<float>(Common::StoreRank::MaxValue);
    // At rank 7 with a badge of 1.5, this is 1.5 / 1.5 = 1 second.
    return base / BadgeMultiplier(BadgeData::Category::Customer);
}

float StoreSaveUtility::GetFeverCustomerSpawnInterval() {
    return FeverCustomerInterval / BadgeMultiplier(BadgeData::Category::Customer);
}

float StoreSaveUtility::GetBackgroundSaleInterval() { return GetCustomerSpawnInterval() * BackgroundSaleIntervalFactor; }

void StoreSaveUtility::CollectSales(Money money) {
    auto& holder = Save::SalesHolder();
    // Asking for 500 with 300 pending moves 300. The same `take` leaves the holder and enters the
    // store, so no money appears or disappears.
    const Money take(std::min(money, holder.GetCollectableMoneyAmount()));
    holder.SubtractMoney(take);
    Save::Store().AddMoney(take);
}

void StoreSaveUtility::CollectPopularity(Popularity popularity) {
    auto& holder = Save::SalesHolder();
    const Popularity take = std::min(popularity, holder.GetCollectablePopularityAmount());
    holder.SubtractPopularity(take);
    Save::Store().AddPopularity(take);
}

void StoreSaveUtility::CollectEnergy(Energy energy, bool overLimit) {
    auto& holder = Save::SalesHolder();
    const Energy take(std::min(energy, holder.GetCollectableEnergyAmount()));
    // The holder loses the full take before the cap is looked at. With 95 of 100 energy and 20
    // taken, the player gains 5 and the other 15 are gone.
    holder.SubtractEnergy(take);
    const Energy cap = overLimit ? Energy(OverLimitEnergyCap) : SaveData::SaveData::PlayerEnergy::GetMax();
    auto& playerEnergy = Save::PlayerEnergy();
    const Energy current = playerEnergy.Get();
    // Energy may already stand above the normal cap after an over-limit collection; without this
    // return the difference below would be negative and take energy away.
    if (current >= cap) return;
    playerEnergy.Add(Energy(std::min(take.IntValue(), cap.IntValue() - current.IntValue())));
}

void StoreSaveUtility::StartBackgroundSale() {
    if (!TutorialFinished()) return;
    const engine::TimeSpan saleTime = BackgroundSaleTimeCalculator::Calculate();
    if (saleTime > engine::TimeSpan::Zero()) Save::BackgroundSale().Start(saleTime);
}

Sales StoreSaveUtility::FinishBackgroundSale() {
    auto& backgroundSale = Save::BackgroundSale();
    if (!backgroundSale.IsStarted()) return {};
    const engine::TimeSpan elapsed = backgroundSale.GetElapsedTime(engine::Engine::Current().clock().UtcNow());
    // A finished sale is processed whole; an interrupted one is simulated only for the time that
    // has passed.
    const Sales sales = elapsed >= backgroundSale.GetSaleTime() ? BackgroundSaleProcessor::ProcessAll()
                                                                : BackgroundSaleProcessor::Process(elapsed);
    // Ended only after processing, which needs the sale's record; a second call then stops at the
    // IsStarted check.
    backgroundSale.End();
    return sales;
}

void StoreSaveUtility::AutoSetItems() {
    const int max = StoreTableDisplayMax::Calculate();
    auto& tables = Save::StoreTables();
    auto& items = Save::Items();

    // The ids are gathered before anything is changed, and the last loop uses the same list to
    // skip these tables.
    std::vector<int> sellingTables;
    std::vector<int> heldItems;
    for (const int tableId : tables.GetEnabledTableIds()) {
        if (SellingTables::ItemOf(tableId)) sellingTables.push_back(tableId);
    }
    for (const int tableId : sellingTables) {
        const auto [itemId, amount] = tables.GetItem(tableId);
        const int stockBefore = items.GetStock(itemId);
        // The units go back first so that GetStock on the next line counts them too. `stockBefore`
        // has to be read ahead of this. With 995 in stock and 10 on the table, storage stops at
        // 999 and the extra below is 995 + 10 - 999 = 6.
        RemoveTableItemToStorage(tableId);
        SetTableItemFromStorage(tableId, itemId, std::min(max, items.GetStock(itemId)));
        // The storage cap dropped what the table brought back beyond 999; those units are the
        // player's.
        const int64_t extra = static_cast<int64_t>(stockBefore) + amount - StorageCap;
        if (extra > 0) items.AddStock(itemId, RecordArithmetic::Saturate(extra));
        heldItems.push_back(itemId);
    }

    // Collected after the refill, so items whose stock the refilled tables used up are not
    // offered.
    std::vector<const MasterData::ItemData*> inStock;
    for (const auto& item : MD::Item().GetAllData()) {
        if (items.GetStock(item.Id()) > 0) inStock.push_back(&item);
    }
    std::vector<const MasterData::ItemData*> candidates =
        Common::ItemSorter::GetSortedItems(inStock, Common::ItemSort::Recommendation);
    // Moves items already on a table to the end while keeping the recommended order inside both
    // groups: A, B, C, D with B held becomes A, C, D, B.
    std::stable_partition(candidates.begin(), candidates.end(), [&](const MasterData::ItemData* item) {
        return std::find(heldItems.begin(), heldItems.end(), item->Id()) == heldItems.end();
    });

    // Each candidate is used for one table at most. When they run out, the remaining tables stay
    // empty.
    auto next = candidates.begin();
    for (const int tableId : tables.GetEnabledTableIds()) {
        if (next == candidates.end()) break;
        if (std::find(sellingTables.begin(), sellingTables.end(), tableId) != sellingTables.end()) continue;
        const int itemId = (*next++)->Id();
        SetTableItemFromStorage(tableId, itemId, std::min(max, items.GetStock(itemId)));
    }
}

void StoreSaveUtility::SetTableItemFromStorage(int tableId, int itemId, int amount) {
    // The old item's units return before the new ones are taken, so putting the same item back can
    // draw on them. The caller bounds `amount`, as AutoSetItems does with the display maximum and
    // the stock.
    RemoveTableItemToStorage(tableId);
    const auto& row = MD::Item().GetData(itemId);
    Save::Items().SubtractStock(itemId, amount);
    Save::StoreTables().SetItem(tableId, itemId, amount, row.CountToSell());
}

void StoreSaveUtility::RemoveTableItemToStorage(int tableId) {
    if (SellingTables::ItemOf(tableId)) {
        const auto [itemId, amount] = Save::StoreTables().GetItem(tableId);
        Save::Items().AddStock(itemId, amount);
    }
    // Outside the check, so the table's record is cleared even when no item was found for it.
    Save::StoreTables().RemoveItem(tableId);
}

void StoreSaveUtility::StartFever() {
    auto& store = Save::Store();
    // The fever time and the emptied gauge are written before the message, so a listener reading
    // the records during Publish sees the fever running. The cool time and the log count follow
    // it.
    store.SetFeverTime(GetFeverTime());
    store.SetFeverPoint(FeverPoint(0));
    Main::MessageSystem::Publish(FeverStartMessage{});
    store.SetFeverCoolTime(engine::TimeSpan::FromMinutes(FeverCoolMinutes));
    Save::Log().AddFeverCount(1);
}

// A fever that just ended and no fever at all both read as zero time. Call it only while a fever
// is being followed, or the end message goes out again.
bool StoreSaveUtility::CheckFeverEnd() {
    if (Save::Store().GetFeverTime() > engine::TimeSpan::Zero()) return false;
    Main::MessageSystem::Publish(FeverEndMessage{});
    auto& log = Save::Log();
    Save::Store().AddFeverPoint(FeverPoint(log.GetRewardedFeverPoint()));
    // Cleared once added, so the held-back points are not granted twice.
    log.SetRewardedFeverPoint(0);
    return true;
}

bool StoreSaveUtility::IsFever() { return Save::Store().GetFeverTime() > engine::TimeSpan::Zero(); }

engine::TimeSpan StoreSaveUtility::GetFeverTime() {
    const int bonus = Common::ItemBonus::GetEffectValue(MasterData::Types::ItemBonusCategory::FeverTime);
    // A bonus value of 5 makes the fever last 20 seconds.
    return engine::TimeSpan::FromSeconds(static_cast<double>(BaseFeverSeconds) + bonus);
}

bool StoreSaveUtility::CanSpawnBonusCustomer() {
    return TutorialFinished() && Save::Store().GetBonusCustomerCoolTime() <= engine::TimeSpan::Zero() &&
           SellingTables::Count() >= 2;
}

void StoreSaveUtility::ResetBonusCustomerCoolTime() {
    Save::Store().SetBonusCustomerCoolTime(engine::TimeSpan::FromMinutes(BonusCustomerCoolMinutes));
}

bool StoreSaveUtility::IsLetterVisible(const MasterData::LetterData& letterData) {
    const auto& letters = Save::Letters();
    if (letters.IsCleared(letterData.Id())) return false;
    if (Save::Store().GetRank() < letterData.RequiredRank()) return false;
    for (const int required : letterData.RequiredLetterIds()) {
        if (required != 0 && !letters.IsCleared(required)) return false;
    }
    return true;
}

void StoreSaveUtility::OnLetterSuccess(const MasterData::LetterData& letterData) {
    auto& letters = Save::Letters();
    letters.SetCleared(letterData.Id(), true);
    // Taking it off the posted list also takes it out of NewLetterExists.
    letters.SetPosted(letterData.Id(), false);
    Save::Store().AddMoney(letterData.RewardMoney());
    Save::SalesHolder().AddPopularity(letterData.RewardPopularity());
}

void StoreSaveUtility::OnLetterFailure(const MasterData::LetterData& letterData) {
    // The letter is not marked cleared, so it still passes IsLetterVisible.
    Save::Letters().SetPosted(letterData.Id(), false);
}

bool StoreSaveUtility::IsInteriorVisible(const MasterData::InteriorData& interiorData) {
    return Save::Store().GetRank() >= interiorData.Rank();
}

bool StoreSaveUtility::NewInteriorExists() {
    const auto& interiors = Save::StoreInteriors();
    for (const auto& interior : MD::Interior().GetAllData()) {
        if (IsInteriorVisible(interior) && interiors.IsNew(interior.Id())) return true;
    }
    return false;
}

// Goes by the posted state, not by IsLetterVisible as its interior counterpart goes by rank.
bool StoreSaveUtility::NewLetterExists() {
    const auto& letters = Save::Letters();
    for (const auto& letter : MD::Letter().GetAllData()) {
        if (letters.IsPosted(letter.Id()) && letters.IsNew(letter.Id())) return true;
    }
    return false;
}

} // namespace Korvane::Scripts::Scenes::Store
