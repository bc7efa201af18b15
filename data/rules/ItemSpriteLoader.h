#pragma once

#include <memory>

#include "data/master/ItemData.h"
#include "engine/assets/Sprite.h"

namespace Korvane::Scripts::Scenes::Common {

// Item icons: the main-atlas sprite "item_<id>".
class ItemSpriteLoader {
public:
    ItemSpriteLoader() = delete;

    // Null when the atlas has no such sprite.
    static std::shared_ptr<const engine::Sprite> Load(int itemId);
    static std::shared_ptr<const engine::Sprite> Load(const MasterData::ItemData& itemData) { return Load(itemData.Id()); }
};

} // namespace Korvane::Scripts::Scenes::Common
