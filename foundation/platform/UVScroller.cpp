/*
 * Scrolls a UI image by running an endless relative tween over the texture offset of a material
 * copy that belongs to this component. Awake or the first start makes the copy, StartScroll clears
 * the old tween before it adds a new one, and both the tween's setter and LateUpdate fold the
 * offset back through Wrap. OnDestroy ends the tween before it lets go of the copy.
 */
#include "foundation/platform/UVScroller.h"

#include <cmath>

#include "data/rules/Random.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Scripts::Scenes::Main {

// The test is strict, so exactly 1 or -1 stays as it is, while 2.5 becomes 0.5 and 2 becomes 0.
float UVScroller::Wrap(float v) { return v > 1 || v < -1 ? v - std::trunc(v) : v; }

void UVScroller::Awake() {
    if (!_targetImage) _targetImage = GetComponent<engine::Image>();
    if (_targetImage) _targetImage->material()->SetMainTextureOffset({0, 0});
    MaterialCopy();
}

engine::Material* UVScroller::MaterialCopy() {
    // Made once, on the first call that finds an image; without one the result is null and callers
    // must check it.
    if (!_material && _targetImage) {
        _material = std::make_shared<engine::Material>(*_targetImage->material());
        _targetImage->SetMaterial(_material);
    }
    return _material.get();
}

void UVScroller::StartScroll() {
    StopScroll();
    if (!MaterialCopy()) return;
    // The tween holds the copy weakly, so a tick after the reset reads 0, 0 and writes nothing.
    std::weak_ptr<engine::Material> weak = _material;
    _tween = engine::Tweens::To(
                 [weak] {
                     auto m = weak.lock();
                     return m ? m->mainTextureOffset() : engine::Vector2{0, 0};
                 },
                 [weak](engine::Vector2 v) {
                     if (auto m = weak.lock()) m->SetMainTextureOffset({Wrap(v.x), Wrap(v.y)});
                 },
                 engine::Vector2{_direction.x, _direction.y}, CycleSeconds)
                 .SetRelative()
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Incremental)
                 .SetLink(gameObject());
}

void UVScroller::LateUpdate() {
    if (!_material) return;
    const engine::Vector2 o = _material->mainTextureOffset();
    _material->SetMainTextureOffset({Wrap(o.x), Wrap(o.y)});
}

void UVScroller::StopScroll() {
    _tween.Kill(true);
    _tween = {};
    // Zeroed after the kill, so whatever offset the tween leaves last is overwritten.
    if (MaterialCopy()) _material->SetMainTextureOffset({0, 0});
}

void UVScroller::OnDestroy() {
    _tween.Kill();
    // Taken off the image only while it still draws with this copy; a material set by others since
    // then stays.
    if (_targetImage && _targetImage->materialForDrawing() == _material.get()) _targetImage->SetMaterial(nullptr);
    _material.reset();
}

void RandomWheeler::Awake() {
    engine::EveryUpdate()
        .Subscribe([](int64_t) { Common::Random::MakeValue(Common::Random::Category::Common); })
        .AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Main
