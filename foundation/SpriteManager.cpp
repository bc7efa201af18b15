/*
 * Looks sprites up by name through one shared cache, asking the atlas or the asset loader only on
 * a miss. Both public lookups end in Cached on the singleton; raw keys start with the raw folder
 * while atlas keys are the bare names, which keeps the two kinds apart in one map.
 */
#include "foundation/SpriteManager.h"

#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::Utility {

template <class Load>
std::shared_ptr<const engine::Sprite> SpriteManager::Cached(const std::string& key, Load load) {
    if (auto it = _cachedSprites.find(key); it != _cachedSprites.end()) return it->second;
    std::shared_ptr<const engine::Sprite> sprite = load();
    _cachedSprites.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<const engine::Sprite> SpriteManager::GetAtlasSprite(std::string_view name) {
    SpriteManager& self = Instance();
    if (!self._atlasRequested) {
        // A missing atlas reads as one without sprites rather than failing every request.
        self._atlasRequested = true;
        self._mainAtlas = AddressableManager::Load<engine::SpriteAtlas>(MainAtlasPath);
    }
    return self.Cached(std::string(name), [&]() -> std::shared_ptr<const engine::Sprite> {
        return self._mainAtlas ? self._mainAtlas->GetSprite(name) : nullptr;
    });
}

std::shared_ptr<const engine::Sprite> SpriteManager::GetSprite(std::string_view name) {
    std::string key(RawImageFolder);
    key += name;
    if (name.find(".png") == std::string_view::npos) key += ".png";
    SpriteManager& self = Instance();
    return self.Cached(key, [&] { return AddressableManager::Load<engine::Sprite>(key); });
}

// Forgets the sprites but keeps the atlas and its requested flag, so the atlas is not loaded
// again.
void SpriteManager::ResetCashe() { Instance()._cachedSprites.clear(); }

} // namespace Korvane::Scripts::Utility
