/*
 * Drives two shader values of a badge's material with tweens: Awake copies the material and starts
 * the looping shine, and Flash fades the brightness on that same copy.
 */
#include "store/badges/BadgeEffectPlayer.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Scripts::Scenes::Store {

int BadgeEffectPlayer::ShineLocation() {
    static const int id = engine::Material::PropertyToID("_ShineLocation");
    return id;
}

int BadgeEffectPlayer::Brightness() {
    static const int id = engine::Material::PropertyToID("_Brightness");
    return id;
}

void BadgeEffectPlayer::Awake() {
    // An image given through SetImage wins over the object's own. With neither, no material is
    // made and Flash does nothing.
    if (!_image) _image = GetComponent<engine::Image>();
    if (!_image) return;
    _material = std::make_shared<engine::Material>(*_image->material());
    _image->SetMaterial(_material);
    _material->SetFloat(ShineLocation(), 0);
    // The tweens hold the material weakly, so they don't keep it alive; once it is gone they read
    // 0 and write nothing.
    std::weak_ptr<engine::Material> material = _material;
    auto shine = engine::Tweens::Sequence();
    shine.Append(engine::Tweens::To(
                     [material] {
                         auto m = material.lock();
                         return m ? m->GetFloat(ShineLocation()) : 0.f;
                     },
                     [material](float v) {
                         if (auto m = material.lock()) m->SetFloat(ShineLocation(), v);
                     },
                     1.f, ShineDuration)
                     .SetEase(engine::Ease::Linear));
    shine.AppendInterval(ShineWait);
    // One round lasts 2.5 s: a sweep of 1 s, then 1.5 s of rest.
    shine.SetLoops(-1).SetUpdate(true).SetLink(gameObject());
}

void BadgeEffectPlayer::Flash() {
    if (!_material) return;
    _material->SetFloat(Brightness(), 1);
    std::weak_ptr<engine::Material> material = _material;
    // InQuad fades slowly at first: halfway, at 0.35 s, the brightness is still 0.75.
    engine::Tweens::To(
        [material] {
            auto m = material.lock();
            return m ? m->GetFloat(Brightness()) : 0.f;
        },
        [material](float v) {
            if (auto m = material.lock()) m->SetFloat(Brightness(), v);
        },
        0.f, FlashDuration)
        .SetEase(engine::Ease::InQuad)
        .SetLink(gameObject());
}

} // namespace Korvane::Scripts::Scenes::Store
