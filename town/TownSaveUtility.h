#pragma once

#include <utility>
#include <vector>

#include "data/master/RecipeData.h"
#include "data/master/ShopData.h"

namespace Korvane::Scripts::Scenes::_03_Town {

// The town's rules over the save records and the master tables. Nothing here saves.
class TownSaveUtility {
public:
    TownSaveUtility() = delete;

    // The store rank has reached the shop's unlock rank.
    static bool IsEnabledShop(const MasterData::ShopData& shopData);
    // The open shops in table order.
    static std::vector<const MasterData::ShopData*> GetEnabledShopDataList();
    // The open shop after (before) the given one, wrapping around. A shop that is not open
    // (a transferred save can leave one shown) steps to the first open shop; with none open the
    // given shop comes back.
    static const MasterData::ShopData& GetNextShopData(const MasterData::ShopData& shopData);
    static const MasterData::ShopData& GetPreviousShopData(const MasterData::ShopData& shopData);

    // Starts the recipe's shop on amount units and takes their materials out of stock. A shop
    // that is already making keeps its job: the start is refused and reported, so a second start
    // cannot overwrite a job whose materials were already taken.
    static void OnStartMaking(const MasterData::RecipeData& recipeData, int amount);
    // Delivers the shop's job and clears it: (item id, amount). Get count and make count grow by
    // the full amount even where the stock cap drops some units. An idle shop delivers (0, 0).
    static std::pair<int, int> OnCompleteMaking(int shopId);
    // Gives the job's materials back and clears it; energy spent on taps stays spent.
    static void OnCancelMaking(int shopId);
    // Seconds one speed-up step skips.
    static int GetTapSkipTime();

    // A secret recipe shows at the top store rank; any other once its shop's friendship reaches
    // the recipe's unlock level.
    static bool IsRecipeVisible(const MasterData::RecipeData& recipeData);
};

} // namespace Korvane::Scripts::Scenes::_03_Town
