/*
 * Maps each coin kind to a newly allocated coin object that the caller owns; Bronze, Silver and
 * Gold each have a case.
 */
#include "store/floor/SalesCoinFactory.h"

#include "store/floor/BronzeCoin.h"
#include "store/floor/GoldCoin.h"
#include "store/floor/SilverCoin.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

std::unique_ptr<ISalesCoin> SalesCoinFactory::Create(SalesCoinType type) {
    switch (type) {
    case SalesCoinType::Bronze: return std::make_unique<BronzeCoin>();
    case SalesCoinType::Silver: return std::make_unique<SilverCoin>();
    case SalesCoinType::Gold: return std::make_unique<GoldCoin>();
    }
    // Reached only by a value outside the three enumerators, so callers must allow for null.
    return nullptr;
}

} // namespace Korvane::Scripts::Scenes::Store::Coins
