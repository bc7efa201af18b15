/*
 * Declares a look that spreads one chosen number over two renderers. The base class drives it:
 * Category selects the recorded choice to follow, and Change receives the row found for it.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "store/interiors/StoreInteriorLook.h"

namespace Korvane::Scripts::Scenes::Store {

// The mat in front of the counter, in two layers: the customers walk between them.
class StoreMat final : public StoreInteriorLook {
public:
    StoreMat() = default;
    StoreMat(const StoreMat&) = default;

    void Change(const MasterData::InteriorData& interior) override;
    MasterData::Types::InteriorCategory Category() const override { return MasterData::Types::InteriorCategory::Mat; }
    // Only stores the renderers. One set after a Change keeps its old sprite until the next
    // Change, so set them before Awake.
    void SetSpriteRenderers(engine::SpriteRenderer* top, engine::SpriteRenderer* bottom) {
        _spriteRendererTop = top;
        _spriteRendererBottom = bottom;
    }
    engine::SpriteRenderer* spriteRendererTop() const { return _spriteRendererTop.get(); }
    engine::SpriteRenderer* spriteRendererBottom() const { return _spriteRendererBottom.get(); }

private:
    engine::Ref<engine::SpriteRenderer> _spriteRendererTop;
    engine::Ref<engine::SpriteRenderer> _spriteRendererBottom;
};

} // namespace Korvane::Scripts::Scenes::Store
