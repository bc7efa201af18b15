/*
 * Switches the outline on a picture's own material, copying that material on first use.
 */
#include "collecting/battle/ChallengeBossImageEffectPlayer.h"

#include "collecting/battle/BattleLooks.h"

namespace Korvane::Scripts::Scenes::Dungeon {

engine::Material* ChallengeBossImageEffectPlayer::Material() {
    if (!_image) return nullptr;
    // Copies again only if the image now draws with another material; otherwise repeated calls
    // keep using the same copy.
    if (!_material || _image->materialForDrawing() != _material.get()) _material = BattleLooks::CopyMaterial(_image.get());
    return _material.get();
}

void ChallengeBossImageEffectPlayer::PlayShaderEffect() { BattleLooks::SetOutline(Material(), true); }

void ChallengeBossImageEffectPlayer::StopShaderEffect() { BattleLooks::SetOutline(Material(), false); }

bool ChallengeBossImageEffectPlayer::IsPlaying() const {
    return _material && _material->IsKeywordEnabled(BattleLooks::OutlineKeyword());
}

} // namespace Korvane::Scripts::Scenes::Dungeon
