/*
 * Defines the sales coin worth 10, whose animation uses the frames that CoinFrames looks up under
 * the name "bronze".
 */
#pragma once

#include "store/floor/CoinFrames.h"
#include "store/ISalesCoin.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

class BronzeCoin : public ISalesCoin {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> GetAnimationSprites() const override {
        return CoinFrames::Of("bronze");
    }
    Common::Money GetValue() const override { return Common::Money(10); }
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
