#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

// The six spinning frames of a coin kind, "shop_coin_<metal>_0" to "_5" of the main atlas.
class CoinFrames {
public:
    CoinFrames() = delete;
    static constexpr int FrameCount = 6;
    static std::vector<std::shared_ptr<const engine::Sprite>> Of(std::string_view metal);
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
