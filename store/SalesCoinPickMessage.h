#pragma once

#include "engine/core/Math.h"
#include "store/ISalesCoin.h"

namespace Korvane::Scripts::Scenes::Store {

// The player picked up a coin at a point of the world.
struct SalesCoinPickMessage {
    static SalesCoinPickMessage Create(const ISalesCoin* coin, engine::Vector3 position) {
        return SalesCoinPickMessage{coin, position};
    }

    const ISalesCoin* Coin = nullptr;
    engine::Vector3 Position;
};

} // namespace Korvane::Scripts::Scenes::Store
