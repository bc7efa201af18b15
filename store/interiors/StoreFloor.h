/*
 * Gives StoreInteriorLook its floor: Category says which interiors belong to it, and Change puts
 * one of them on the sprite renderer.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "store/interiors/StoreInteriorLook.h"

namespace Korvane::Scripts::Scenes::Store {

// The store's floor.
class StoreFloor final : public StoreInteriorLook {
public:
    StoreFloor() = default;
    StoreFloor(const StoreFloor&) = default;

    void Change(const MasterData::InteriorData& interior) override;
    MasterData::Types::InteriorCategory Category() const override { return MasterData::Types::InteriorCategory::Floor; }
    // Needed before Change, which does nothing without a renderer.
    void SetSpriteRenderer(engine::SpriteRenderer* r) { _spriteRenderer = r; }
    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.get(); }

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

} // namespace Korvane::Scripts::Scenes::Store
