/*
 * Describes the gold coin: its animation frames and the value of 1000 that a coin controller
 * credits when it is collected.
 */
#pragma once

#include "store/floor/CoinFrames.h"
#include "store/ISalesCoin.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

class GoldCoin : public ISalesCoin {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> GetAnimationSprites() const override {
        return CoinFrames::Of("gold");
    }
    Common::Money GetValue() const override { return Common::Money(1000); }
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
