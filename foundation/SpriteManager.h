#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "foundation/SingletonBase.h"

namespace Korvane::Scripts::Utility {

// Sprites by name, from the main atlas or from raw image files, cached for the whole run; a
// name that finds nothing is cached too, so it is looked for once.
class SpriteManager : public SingletonBase<SpriteManager> {
public:
    static constexpr std::string_view MainAtlasPath = "Images/Atlases/MainAtlas.spriteatlas";
    static constexpr std::string_view RawImageFolder = "Images/Raw/";

    // The atlas sprite of that name, or null when the atlas has none (or there is no atlas).
    static std::shared_ptr<const engine::Sprite> GetAtlasSprite(std::string_view name);
    // The raw image "Images/Raw/<name>", ".png" appended unless the name holds it already; null
    // when there is no such image.
    static std::shared_ptr<const engine::Sprite> GetSprite(std::string_view name);
    static void ResetCashe();

private:
    template <class Load>
    std::shared_ptr<const engine::Sprite> Cached(const std::string& key, Load load);

    bool _atlasRequested = false;
    std::shared_ptr<const engine::SpriteAtlas> _mainAtlas;
    std::unordered_map<std::string, std::shared_ptr<const engine::Sprite>> _cachedSprites;
};

} // namespace Korvane::Scripts::Utility
