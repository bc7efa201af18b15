#pragma once

#include <memory>

#include "store/ISalesCoin.h"
#include "store/floor/SalesCoinType.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

class SalesCoinFactory {
public:
    SalesCoinFactory() = delete;
    // None for a type above Gold.
    static std::unique_ptr<ISalesCoin> Create(SalesCoinType type);
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
