/*
 * Builds each frame's sprite name from the metal and the index; lookups are stored unchecked and
 * in index order, so the list has FrameCount entries whatever they return.
 */
#include "store/floor/CoinFrames.h"

#include <string>

#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

std::vector<std::shared_ptr<const engine::Sprite>> CoinFrames::Of(std::string_view metal) {
    std::vector<std::shared_ptr<const engine::Sprite>> frames;
    frames.reserve(FrameCount);
    for (int i = 0; i < FrameCount; ++i)
        frames.push_back(Utility::SpriteManager::GetAtlasSprite("shop_coin_" + std::string(metal) + "_" + std::to_string(i)));
    return frames;
}

} // namespace Korvane::Scripts::Scenes::Store::Coins
