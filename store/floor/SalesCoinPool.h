#pragma once

#include "store/floor/CopyPool.h"
#include "store/floor/SalesCoinController.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

// The store's coin objects; idle ones wait switched off under the drop area.
class SalesCoinPool : public CopyPool<SalesCoinController> {
public:
    using CopyPool::CopyPool;
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
