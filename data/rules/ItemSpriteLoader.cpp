/*
 * Finds an item's icon by building its atlas sprite name from the id, so 12 asks for "item_12".
 */
#include "data/rules/ItemSpriteLoader.h"

#include <string>

#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Common {

std::shared_ptr<const engine::Sprite> ItemSpriteLoader::Load(int itemId) {
    return Utility::SpriteManager::GetAtlasSprite("item_" + std::to_string(itemId));
}

} // namespace Korvane::Scripts::Scenes::Common
