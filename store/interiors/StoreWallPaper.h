/*
 * Declares the look with a single renderer that follows the wallpaper choice through the base
 * class.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "store/interiors/StoreInteriorLook.h"

namespace Korvane::Scripts::Scenes::Store {

// The store's back wall.
class StoreWallPaper final : public StoreInteriorLook {
public:
    StoreWallPaper() = default;
    StoreWallPaper(const StoreWallPaper&) = default;

    void Change(const MasterData::InteriorData& interior) override;
    MasterData::Types::InteriorCategory Category() const override { return MasterData::Types::InteriorCategory::WallPaper; }
    // Stores the renderer without drawing, so it belongs before Awake; a later one waits for the
    // next Change.
    void SetSpriteRenderer(engine::SpriteRenderer* r) { _spriteRenderer = r; }
    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.get(); }

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

} // namespace Korvane::Scripts::Scenes::Store
