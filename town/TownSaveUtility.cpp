/*
 * Answers which shops and recipes are open and moves a shop's making job through its life. A job
 * starts in OnStartMaking, which takes the materials, and ends either in OnCompleteMaking, which
 * adds the product to stock, or in OnCancelMaking, which gives the materials back. All three first
 * ask the ShopMaking record whether the shop is making, so a shop holds one job at a time.
 */
#include "town/TownSaveUtility.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "data/master/MD.h"
#include "data/rules/ItemBonus.h"
#include "data/save/Save.h"
#include "data/save/records/RecordArithmetic.h"
#include "engine/core/Engine.h"

namespace Korvane::Scripts::Scenes::_03_Town {

using MasterData::MD;
using MasterData::RecipeData;
using MasterData::ShopData;
using SaveData::Save;

namespace {

using SaveData::SaveData::RecordArithmetic;

// Amounts from a transferred save can be anything: the products stay within the records' range.
int MaterialsOf(int amount, int perUnit) { return RecordArithmetic::Saturate(static_cast<int64_t>(amount) * perUnit); }

// Dividing the largest tick count by the amount tests for overflow without doing the overflowing
// multiplication: for an amount of 2, anything above half the maximum is pinned to the maximum. An
// amount of 0 skips the division and gives a zero span.
engine::TimeSpan MakingTime(const RecipeData& recipe, int amount) {
    const int64_t ticks = recipe.Time().Ticks();
    if (amount > 0 && ticks > std::numeric_limits<int64_t>::max() / amount) {
        return engine::TimeSpan::FromTicks(std::numeric_limits<int64_t>::max());
    }
    return engine::TimeSpan::FromTicks(ticks * amount);
}

// Index of the shop in the list by id, or -1.
int IndexOf(const std::vector<const ShopData*>& shops, const ShopData& shopData) {
    // Compared by id, so a ShopData that is not the table's own row is still found.
    for (std::size_t i = 0; i < shops.size(); ++i) {
        if (shops[i]->Id() == shopData.Id()) return static_cast<int>(i);
    }
    return -1;
}

const ShopData& Step(const ShopData& shopData, int direction) {
    const auto shops = TownSaveUtility::GetEnabledShopDataList();
    if (shops.empty()) return shopData;
    const int n = static_cast<int>(shops.size());
    const int i = IndexOf(shops, shopData);
    if (i < 0) return *shops.front();
    // Adding n keeps the left side of % from going negative: with 3 open shops, stepping back from
    // index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    return *shops[static_cast<std::size_t>((i + direction + n) % n)];
}

} // namespace

bool TownSaveUtility::IsEnabledShop(const ShopData& shopData) {
    return Save::Store().GetRank() >= shopData.UnlockRank();
}

std::vector<const ShopData*> TownSaveUtility::GetEnabledShopDataList() {
    std::vector<const ShopData*> shops;
    for (const auto& shop : MD::Shop().GetAllData()) {
        if (IsEnabledShop(shop)) shops.push_back(&shop);
    }
    return shops;
}

const ShopData& TownSaveUtility::GetNextShopData(const ShopData& shopData) { return Step(shopData, 1); }

const ShopData& TownSaveUtility::GetPreviousShopData(const ShopData& shopData) { return Step(shopData, -1); }

void TownSaveUtility::OnStartMaking(const RecipeData& recipeData, int amount) {
    auto& making = Save::ShopMaking();
    if (making.IsMaking(recipeData.ShopId())) {
        engine::ReportError(std::make_exception_ptr(std::logic_error(
                                "shop " + std::to_string(recipeData.ShopId()) + " is already making item " +
                                std::to_string(making.GetMakingItem(recipeData.ShopId())))),
                            "TownSaveUtility.OnStartMaking");
        return;
    }
    making.StartMaking(recipeData.ShopId(), recipeData.ItemId(), amount, MakingTime(recipeData, amount));
    // Stock is touched only once the job is accepted; 5 units at 3 each take 15 of a material.
    for (const auto& [id, perUnit] : recipeData.GetMaterials()) {
        Save::Items().SubtractStock(id, MaterialsOf(amount, perUnit));
    }
}

std::pair<int, int> TownSaveUtility::OnCompleteMaking(int shopId) {
    auto& making = Save::ShopMaking();
    if (!making.IsMaking(shopId)) return {0, 0};
    // Both are read before Reset clears the job, as the return value still needs them. Whether the
    // time is up is left to the caller.
    const int item = making.GetMakingItem(shopId);
    const int amount = making.GetAmount(shopId);
    Save::Items().AddStock(item, amount);
    Save::Items().AddGetCount(item, amount);
    Save::Shops().AddMakeCount(shopId, amount);
    making.Reset(shopId);
    return {item, amount};
}

void TownSaveUtility::OnCancelMaking(int shopId) {
    auto& making = Save::ShopMaking();
    if (!making.IsMaking(shopId)) return;
    const int amount = making.GetAmount(shopId);
    // The recipe is found through the item being made, and MaterialsOf works out the amounts just
    // as it did at the start.
    const RecipeData& recipe = MD::Recipe().GetDataByItemId(making.GetMakingItem(shopId));
    for (const auto& [id, perUnit] : recipe.GetMaterials()) {
        Save::Items().AddStock(id, MaterialsOf(amount, perUnit));
    }
    making.Reset(shopId);
}

int TownSaveUtility::GetTapSkipTime() {
    return 10 + Common::ItemBonus::GetEffectValue(MasterData::Types::ItemBonusCategory::HelpSkipTime);
}

bool TownSaveUtility::IsRecipeVisible(const RecipeData& recipeData) {
    // Returns at once, so friendship has no say for a secret recipe.
    if (recipeData.IsSecret()) return Save::Store().GetRank().IsMax();
    return Save::Shops().GetFriendship(recipeData.ShopId()) >= recipeData.UnlockFriendship();
}

} // namespace Korvane::Scripts::Scenes::_03_Town
