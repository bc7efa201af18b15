#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/MaterialLooks.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The shader properties the battle's effects drive, each id looked up once.
struct BattleLooks {
    static int OutlineKeyword();
    static int OutlineDistortionAmount();
    static int OutlineDistortionScrollSpeedY();
    static int HitEffectBlend();
    static int Brightness();

    // The renderer's own material (copied from the shared one the first time); null without a
    // renderer.
    static engine::Material* OwnMaterial(engine::SpriteRenderer* renderer);
    // Gives an image a copy of its material, so one image never lights another.
    static std::shared_ptr<engine::Material> CopyMaterial(engine::Image* image);
    static void SetOutline(engine::Material* material, bool on);
};

} // namespace Korvane::Scripts::Scenes::Dungeon
