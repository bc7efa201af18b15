#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/rules/Money.h"
#include "store/ISalesCoin.h"
#include "store/floor/SalesCoinType.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

// Splits an amount into coins, the largest first; what is below the smallest coin stays unsplit.
class SpawnCoinTypeCalculator {
public:
    SpawnCoinTypeCalculator() = delete;

    // One coin of each kind, largest first.
    static const std::map<SalesCoinType, std::unique_ptr<ISalesCoin>>& Samples();
    // Gold coins, then silver, then bronze.
    static std::vector<SalesCoinType> Calculate(Common::Money amount);

    struct Split {
        // By kind, in the order Gold, Silver, Bronze.
        std::array<int32_t, 3> counts{};
        static constexpr std::array<SalesCoinType, 3> Order{SalesCoinType::Gold, SalesCoinType::Silver,
                                                            SalesCoinType::Bronze};
        int32_t Total() const { return counts[0] + counts[1] + counts[2]; }
    };
    // The same split as counts, for amounts too large to list coin by coin.
    static Split Count(Common::Money amount);
    static int32_t ValueOf(SalesCoinType type);
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
