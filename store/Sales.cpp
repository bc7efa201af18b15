/*
 * Combines sales field by field; customer counts go through wrapping helpers, because plain int
 * overflow is undefined in C++.
 */
#include "store/Sales.h"

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Store {

Sales operator+(const Sales& a, const Sales& b) {
    return Sales(engine::CsMath::WrapAdd(a.CustomerCount, b.CustomerCount), a.Money + b.Money,
                 a.Popularity + b.Popularity, a.Energy + b.Energy);
}

// The count may go below zero: 1 customer minus 3 gives -2.
Sales operator-(const Sales& a, const Sales& b) {
    return Sales(engine::CsMath::WrapSub(a.CustomerCount, b.CustomerCount), a.Money - b.Money,
                 a.Popularity - b.Popularity, a.Energy - b.Energy);
}

} // namespace Korvane::Scripts::Scenes::Store
