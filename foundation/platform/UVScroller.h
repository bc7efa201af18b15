#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Main {

// Scrolls the texture of a UI image: its own material copy's offset moves by `direction` every
// 4 s, for ever, kept within -1..1 (the picture repeats, so nothing jumps).
class UVScroller : public CustomMonoBehaviour {
public:
    static constexpr float CycleSeconds = 4;

    void StartScroll();
    void StopScroll();

    void SetTargetImage(engine::Image* image) { _targetImage = image; }
    void SetDirection(engine::Vector3 direction) { _direction = direction; }
    void SetStartOnEnable(bool on) { _startOnEnable = on; }
    engine::Material* material() const { return _material.get(); }

    // A value beyond 1 or -1 keeps only its fraction: 1.25 -> 0.25, -1.25 -> -0.25.
    static float Wrap(float v);

protected:
    void Awake() override;
    void OnEnable() override {
        if (_startOnEnable) StartScroll();
    }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Material* MaterialCopy();

    engine::Ref<engine::Image> _targetImage;
    engine::Vector3 _direction{1, 1, 1};
    bool _startOnEnable = false;
    std::shared_ptr<engine::Material> _material;
    engine::TweenHandle _tween;
};

// Draws one value of the common random stream every frame, so where that stream stands depends
// on how long the game has run.
class RandomWheeler : public CustomMonoBehaviour {
protected:
    void Awake() override;
};

} // namespace Korvane::Scripts::Scenes::Main
