/*
 * Measures how far the player is towards an achievement, from the save and the master tables.
 * GetProgressValue picks the measure by category: a counter, level or sum as it stands, or 1 or 0
 * for a yes-or-no condition. GetRoundedProgressValue caps it at the row's required value, and
 * IsConditionCleared asks whether that value was reached. AchievementClearQueue uses the last to
 * decide which rows to queue. No result is kept here, so each call measures anew.
 */
#include "menu/AchievementProgressChecker.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "data/master/MD.h"
#include "collecting/DungeonUtility.h"
#include "data/save/Save.h"
#include "town/TownSaveUtility.h"

namespace Korvane::Scripts::Scenes::Common {

namespace {

using MasterData::AchievementData;
using MasterData::MD;
using MasterData::Types::AchievementCategory;
using MasterData::Types::InteriorCategory;
using SaveData::Save;

// A transferred save can hold any counters, so sums are taken wide and clamped.
int ClampToInt(int64_t value) {
    // With a 32-bit int, a sum of 3,000,000,000 comes back as 2,147,483,647 instead of wrapping to
    // a negative number.
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

int YesNo(bool met) { return met ? 1 : 0; }

// Stops at the first failing row; an empty range is met.
template <class Range, class Predicate>
int AllOf(const Range& rows, Predicate predicate) {
    return YesNo(std::all_of(rows.begin(), rows.end(), predicate));
}

int DungeonItemAll(int dungeonId) {
    // The first member of each entry is the item id; a single item not yet visible in the save
    // gives 0.
    const auto items = Collecting::DungeonUtility::GetDungeonItems(MD::Dungeon().GetData(dungeonId));
    // Item id 0 stands for "no drop" and is no item.
    return AllOf(items, [](const auto& item) { return item.first == 0 || Save::Items().IsVisible(item.first); });
}

int TableCategory(int itemCategory) {
    const auto tableIds = Save::StoreTables().GetSellingTableIds();
    // Fewer than six selling tables cannot show six different items, so the lookups are skipped.
    if (tableIds.size() < 6) return 0;
    std::set<int> itemIds;
    for (int tableId : tableIds) itemIds.insert(Save::StoreTables().GetItem(tableId).first);
    // The set folds repeats: six tables with one item on two of them make five ids and fail, while
    // a seventh table with another item passes this test.
    if (itemIds.size() < 6) return 0;
    return AllOf(itemIds, [itemCategory](int itemId) {
        return static_cast<int>(MD::Item().GetData(itemId).Category()) == itemCategory;
    });
}

int CategorySellCount(int itemCategory) {
    int64_t sum = 0;
    for (const auto& item : MD::Item().GetAllData()) {
        // Category 0 matches every item and so gives the total sold.
        if (itemCategory == 0 || static_cast<int>(item.Category()) == itemCategory) {
            sum += Save::Items().GetSoldCount(item.Id());
        }
    }
    return ClampToInt(sum);
}

// Returns a count, not a yes or no, so the row's required value decides how many pieces are
// needed.
int BoughtInteriors(InteriorCategory category) {
    int count = 0;
    for (const auto& interior : MD::Interior().GetAllData()) {
        if (interior.Category() == category && Save::StoreInteriors().GetBoughtFlag(interior.Id())) ++count;
    }
    return count;
}

} // namespace

int AchievementProgressChecker::GetProgressValue(const AchievementData& achievementData) {
    // What the subcategory refers to depends on the category, for example a dungeon, item, soldier
    // or shop id, or an item category; some cases ignore it.
    const int sub = achievementData.SubCategory();
    switch (achievementData.Category()) {
    case AchievementCategory::None:
        return 0;
    case AchievementCategory::StoreRank:
        return Save::Store().GetRank().IntValue();
    case AchievementCategory::QuestCount:
        return Save::Log().GetQuestCount();
    case AchievementCategory::MonsterDefeat:
        return Save::Log().GetMonsterDefeatCount();
    case AchievementCategory::DungeonClear:
        return YesNo(Save::DungeonStages().IsCleared(sub));
    case AchievementCategory::DungeonItemAll:
        return DungeonItemAll(sub);
    case AchievementCategory::ItemBonusAll:
        return AllOf(MD::Item().GetAllData(), [](const auto& item) { return Save::Items().IsBonusEnabled(item.Id()); });
    case AchievementCategory::ItemGetCount:
        return Save::Items().GetGetCount(sub);
    case AchievementCategory::SoldierCount: {
        int64_t sum = 0;
        for (const auto& soldier : MD::Soldier().GetAllData()) sum += Save::SoldierStatus().GetHireCount(soldier.Id());
        return ClampToInt(sum);
    }
    case AchievementCategory::SoldierLevel:
        return Save::SoldierStatus().GetLevel(sub);
    case AchievementCategory::SameSoldier9:
        // A highest count of 9 gives 1, and 8 gives 0.
        return YesNo(Save::SoldierStatus().GetMaxTeamCount(sub) > 8);
    case AchievementCategory::MakingCount: {
        int64_t sum = 0;
        for (const auto& shop : MD::Shop().GetAllData()) sum += Save::Shops().GetMakeCount(shop.Id());
        return ClampToInt(sum);
    }
    case AchievementCategory::ShopFriendshipMax:
        return Save::Shops().GetFriendship(sub).IntValue();
    case AchievementCategory::ShopRecipeAll: {
        // Progress is the number of the shop's recipes bought, so 3 of 5 reads as 3, not as a
        // failed condition.
        int count = 0;
        for (const auto* recipe : MD::Recipe().GetDataByShopId(sub)) {
            if (Save::Recipes().IsPurchased(recipe->Id())) ++count;
        }
        return count;
    }
    case AchievementCategory::EnergyMax:
        return SaveData::SaveData::PlayerEnergy::GetMax().IntValue();
    case AchievementCategory::EnergyZero:
        return YesNo(Save::PlayerEnergy().Get().IntValue() == 0);
    case AchievementCategory::MakingSpeed:
        return _03_Town::TownSaveUtility::GetTapSkipTime();
    case AchievementCategory::TableCategory:
        return TableCategory(sub);
    case AchievementCategory::CategorySellCount:
        return CategorySellCount(sub);
    case AchievementCategory::Letter:
        return YesNo(Save::Letters().IsCleared(sub));
    case AchievementCategory::LetterAll:
        return AllOf(MD::Letter().GetAllData(), [](const auto& letter) { return Save::Letters().IsCleared(letter.Id()); });
    case AchievementCategory::TotalSales:
        return Save::Store().GetTotalSales().IntValue();
    case AchievementCategory::BonusCharacterSellCount:
        return Save::Log().GetBonusCharacterSaleCount();
    case AchievementCategory::TableMax:
        return YesNo(Save::Store().GetTableLevel().IsMax() && Save::Store().GetTableStockLevel().IsMax());
    case AchievementCategory::WallPaperAll:
        return BoughtInteriors(InteriorCategory::WallPaper);
    case AchievementCategory::FloorAll:
        return BoughtInteriors(InteriorCategory::Floor);
    case AchievementCategory::MatAll:
        return BoughtInteriors(InteriorCategory::Mat);
    case AchievementCategory::FurnitureAll:
        return BoughtInteriors(InteriorCategory::Furniture);
    case AchievementCategory::FeverCount:
        return Save::Log().GetFeverCount();
    case AchievementCategory::ItemSellCount:
        return Save::Items().GetSoldCount(sub);
    case AchievementCategory::AllComplete:
        // Rows of this same category are skipped, as they would wait for themselves, and so are
        // secret rows. The test reads recorded clears, not conditions, and Enqueue records
        // nothing: the check that queues the last missing row does not yet meet this one, but a
        // check after TakeNext has marked that row does.
        return AllOf(MD::Achievement().GetAllData(), [](const AchievementData& row) {
            return row.Category() == AchievementCategory::AllComplete || row.Secret() ||
                   Save::Achievements().IsCleared(row.Id());
        });
    case AchievementCategory::ItemUpgradeAll:
        return AllOf(MD::Item().GetAllData(), [](const auto& item) {
            // An item that cannot be upgraded counts as done; otherwise it would block the
            // achievement.
            return !item.CanUpgradeBonus() || Save::Items().IsBonusUpgradeEnabled(item.Id());
        });
    case AchievementCategory::ChallengeModeClear:
        return YesNo(Save::DungeonStages().IsChallengeModeCleared(sub));
    case AchievementCategory::NewGamePlusCount:
        // The first playthrough does not count: a gameplay count of 1 gives 0, and 2 gives 1.
        return Save::Log().GetGameplayCount() - 1;
    }
    // Reached only by a value that matches no case, such as a row with an unknown category.
    throw std::out_of_range("achievement category " +
                            std::to_string(static_cast<int>(achievementData.Category())) + " is out of range");
}

int AchievementProgressChecker::GetRoundedProgressValue(const AchievementData& achievementData) {
    // A progress of 37 against a required 10 reads as 10, and 7 stays 7.
    return std::min(GetProgressValue(achievementData), achievementData.RequiredValue());
}

bool AchievementProgressChecker::IsConditionCleared(const AchievementData& achievementData) {
    // The capped value can equal the requirement but not pass it, so this holds exactly when the
    // raw progress is at least the requirement.
    return GetRoundedProgressValue(achievementData) >= achievementData.RequiredValue();
}

} // namespace Korvane::Scripts::Scenes::Common
