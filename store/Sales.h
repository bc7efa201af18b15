#pragma once

#include "data/rules/Energy.h"
#include "data/rules/Money.h"
#include "data/rules/Popularity.h"

namespace Korvane::Scripts::Scenes::Store {

// What one sale earned, or the sum of several. The default value is "nothing sold".
struct Sales {
    constexpr Sales() = default;
    // One sale.
    constexpr Sales(Common::Money money, Common::Popularity popularity, Common::Energy energy)
        : CustomerCount(1), Money(money), Popularity(popularity), Energy(energy) {}
    constexpr Sales(int customerCount, Common::Money money, Common::Popularity popularity, Common::Energy energy)
        : CustomerCount(customerCount), Money(money), Popularity(popularity), Energy(energy) {}

    // Field by field; the amounts keep to their own ranges.
    friend Sales operator+(const Sales& a, const Sales& b);
    friend Sales operator-(const Sales& a, const Sales& b);
    Sales& operator+=(const Sales& other) { return *this = *this + other; }
    friend constexpr bool operator==(const Sales&, const Sales&) = default;

    int CustomerCount = 0;
    Common::Money Money;
    Common::Popularity Popularity;
    Common::Energy Energy;
};

} // namespace Korvane::Scripts::Scenes::Store
