/*
 * Supplies the silver coin's frames and its value of 50, which is used both for splitting money
 * and for crediting coins.
 */
#pragma once

#include "store/floor/CoinFrames.h"
#include "store/ISalesCoin.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

class SilverCoin : public ISalesCoin {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> GetAnimationSprites() const override {
        return CoinFrames::Of("silver");
    }
    Common::Money GetValue() const override { return Common::Money(50); }
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
