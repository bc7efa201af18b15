/*
 * Splits money greedily into coins, taking each kind's value from one shared set of sample coins.
 */
#include "store/floor/SpawnCoinTypeCalculator.h"

#include "store/floor/SalesCoinFactory.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

const std::map<SalesCoinType, std::unique_ptr<ISalesCoin>>& SpawnCoinTypeCalculator::Samples() {
    // Built once on first use. The map sorts by enum value, so largest-first loops walk
    // Split::Order instead.
    static const std::map<SalesCoinType, std::unique_ptr<ISalesCoin>> samples = [] {
        std::map<SalesCoinType, std::unique_ptr<ISalesCoin>> m;
        for (SalesCoinType type : Split::Order) m.emplace(type, SalesCoinFactory::Create(type));
        return m;
    }();
    return samples;
}

// Throws for a type that is not in Split::Order.
int32_t SpawnCoinTypeCalculator::ValueOf(SalesCoinType type) { return Samples().at(type)->GetValue().IntValue(); }

SpawnCoinTypeCalculator::Split SpawnCoinTypeCalculator::Count(Common::Money amount) {
    Split split;
    int32_t rest = amount.IntValue();
    for (size_t i = 0; i < Split::Order.size(); ++i) {
        const int32_t value = ValueOf(Split::Order[i]);
        // Whole coins only. A rest of 120 at silver gives 120 / 50 = 2 coins and leaves 20 for
        // bronze.
        split.counts[i] = rest / value;
        rest -= split.counts[i] * value;
    }
    return split;
}

std::vector<SalesCoinType> SpawnCoinTypeCalculator::Calculate(Common::Money amount) {
    const Split split = Count(amount);
    std::vector<SalesCoinType> types;
    types.reserve(static_cast<size_t>(split.Total()));
    for (size_t i = 0; i < Split::Order.size(); ++i) types.insert(types.end(), split.counts[i], Split::Order[i]);
    return types;
}

} // namespace Korvane::Scripts::Scenes::Store::Coins
