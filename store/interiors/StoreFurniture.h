#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "store/interiors/StoreInteriorLook.h"

namespace Korvane::Scripts::Scenes::Store {

// The furniture by the wall; it also drops into place when an owned furniture is tapped in the
// interior window.
class StoreFurniture final : public StoreInteriorLook {
public:
    static constexpr float DropHeight = 100;
    static constexpr float DropDuration = 0.1f;

    StoreFurniture() = default;
    StoreFurniture(const StoreFurniture&) = default;

    void Change(const MasterData::InteriorData& interior) override;
    MasterData::Types::InteriorCategory Category() const override { return MasterData::Types::InteriorCategory::Furniture; }
    void PlayChangeAnimation();
    void SetSpriteRenderer(engine::SpriteRenderer* r) { _spriteRenderer = r; }
    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Vector3 _initialPosition{};
};

} // namespace Korvane::Scripts::Scenes::Store
