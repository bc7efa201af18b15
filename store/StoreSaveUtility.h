#pragma once

#include "data/master/CustomerData.h"
#include "data/master/InteriorData.h"
#include "data/master/LetterData.h"
#include "data/rules/Energy.h"
#include "data/rules/Money.h"
#include "data/rules/Popularity.h"
#include "engine/core/TimeSpan.h"
#include "store/Sales.h"

namespace Korvane::Scripts::Scenes::Store {

// The rules of the store over the save records: purchases and sales at the tables, collecting the
// pending earnings, the customer intervals, the fever, the background sale's start and finish,
// the automatic filling of the tables and the moves between tables and storage. No state of its
// own: every value lives in the records.
class StoreSaveUtility {
public:
    StoreSaveUtility() = delete;

    // One customer's visit to a table: lowers the table's count-to-sell by one (a bonus customer,
    // or any customer in fever, takes the whole count) and sells once it reaches zero. A bonus
    // customer is not counted in the log. Nothing sold gives the default Sales.
    static Sales AttemptToSellFromTable(const MasterData::CustomerData& customer, int tableId, int amount, bool isFever,
                                        bool isBonusCharacter);
    // Sells up to `amount` units of the table: the earnings wait in the sales holder, the total
    // sales grow at once. `isFever` is the caller's; it is not read from the records.
    static Sales SellItemFromTable(int tableId, int amount, bool isFever);

    // Seconds between customers: (3 - 1.5 x rank / 7) / the Customer badge, rank read as 1 to 7.
    static float GetCustomerSpawnInterval();
    static float GetFeverCustomerSpawnInterval();
    static float GetBackgroundSaleInterval();

    // Each moves at most what is pending.
    static void CollectSales(Common::Money money);
    static void CollectPopularity(Common::Popularity popularity);
    // Up to the energy maximum, or up to 9999 with `overLimit`; what does not fit is lost.
    static void CollectEnergy(Common::Energy energy, bool overLimit);

    // Once the tutorial is over and some table sells; a running sale keeps its start and length.
    static void StartBackgroundSale();
    // Simulates the customers since the start and ends the sale; the default Sales when none runs.
    static Sales FinishBackgroundSale();

    // Refills every selling table with its own item up to the display maximum, then fills the
    // empty enabled tables with the best items by the recommendation order, those no table holds
    // first.
    static void AutoSetItems();
    static void SetTableItemFromStorage(int tableId, int itemId, int amount);
    // The table's units go back to the storage (at most 999 per item) and the table is emptied.
    static void RemoveTableItemToStorage(int tableId);

    static void StartFever();
    // When the fever's time is up: announces the end, adds the held-back reward points and gives
    // true.
    static bool CheckFeverEnd();
    static bool IsFever();
    static engine::TimeSpan GetFeverTime();

    static bool CanSpawnBonusCustomer();
    static void ResetBonusCustomerCoolTime();

    // Not fulfilled yet, the store rank reaches the letter's, and every letter it needs first
    // (a required id of 0 needs none) is fulfilled.
    static bool IsLetterVisible(const MasterData::LetterData& letterData);
    // The reward money goes straight to the store; the popularity waits in the sales holder.
    static void OnLetterSuccess(const MasterData::LetterData& letterData);
    static void OnLetterFailure(const MasterData::LetterData& letterData);
    static bool IsInteriorVisible(const MasterData::InteriorData& interiorData);
    static bool NewInteriorExists();
    static bool NewLetterExists();
};

} // namespace Korvane::Scripts::Scenes::Store
