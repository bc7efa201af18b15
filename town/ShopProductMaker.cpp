/*
 * Spends a points budget on random draws from one shop's products and returns the drawn item ids,
 * sorted.
 */
#include "town/ShopProductMaker.h"

#include <algorithm>
#include <functional>

#include "data/master/MD.h"
#include "foundation/ListExtensions.h"

namespace Korvane::Scripts::Scenes::Town {

std::vector<int> ShopProductMaker::Make(int shopId, int materialPoints) {
    std::vector<int> made;
    int points = materialPoints;
    while (true) {
        // Rebuilt each round because every draw shrinks the points: with 10 points and products
        // costing 4 and 7, drawing the 7 leaves 3 and ends the loop.
        std::vector<const MasterData::ShopProductData*> affordable;
        for (const auto& row : MasterData::MD::ShopProducts().GetAllData()) {
            if (row.ShopId() == shopId && row.RequiredPoints() > 0 && row.RequiredPoints() <= points)
                affordable.push_back(&row);
        }
        if (affordable.empty()) break;
        const auto* product = ListExtensions::GetRandomly(affordable);
        points -= product->RequiredPoints();
        made.push_back(product->ItemId());
    }
    std::sort(made.begin(), made.end(), std::greater<>());
    return made;
}

} // namespace Korvane::Scripts::Scenes::Town
