/*
 * Resolves shader property names to ids and hands out materials that can be changed for one
 * renderer or image alone. Each id sits in a function-local static, filled at the first call of
 * its method.
 */
#include "collecting/battle/BattleLooks.h"

namespace Korvane::Scripts::Scenes::Dungeon {

int BattleLooks::OutlineKeyword() {
    static const int id = engine::Material::PropertyToID(engine::MaterialLooks::OutlineKeyword);
    return id;
}
int BattleLooks::OutlineDistortionAmount() {
    static const int id = engine::Material::PropertyToID(engine::MaterialLooks::OutlineDistortAmount);
    return id;
}
int BattleLooks::OutlineDistortionScrollSpeedY() {
    static const int id = engine::Material::PropertyToID(engine::MaterialLooks::OutlineDistortTexYSpeed);
    return id;
}
int BattleLooks::HitEffectBlend() {
    static const int id = engine::Material::PropertyToID(engine::MaterialLooks::HitEffectBlend);
    return id;
}
int BattleLooks::Brightness() {
    static const int id = engine::Material::PropertyToID(engine::MaterialLooks::Brightness);
    return id;
}

engine::Material* BattleLooks::OwnMaterial(engine::SpriteRenderer* renderer) {
    // The raw pointer does not keep the material alive; that stays with the renderer.
    return renderer ? renderer->material().get() : nullptr;
}

std::shared_ptr<engine::Material> BattleLooks::CopyMaterial(engine::Image* image) {
    if (!image) return nullptr;
    // Copies the material the image has now, which must not be null. Calling this twice copies the
    // first copy, and a pointer kept from the first call then no longer reaches the image.
    auto copy = std::make_shared<engine::Material>(*image->material());
    image->SetMaterial(copy);
    return copy;
}

void BattleLooks::SetOutline(engine::Material* material, bool on) {
    if (!material) return;
    if (on) material->EnableKeyword(engine::MaterialLooks::OutlineKeyword);
    else material->DisableKeyword(engine::MaterialLooks::OutlineKeyword);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
