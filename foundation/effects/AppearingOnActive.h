#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// Each time its object is enabled it grows (and optionally moves and fades) into place; disabled,
// it jumps to the end at once.
class AppearingOnActive : public CustomMonoBehaviour {
public:
    struct Settings {
        float delay = 0;
        float duration = 0.2f;
        engine::Vector3 scaleFrom{0, 0, 0};
        engine::Vector3 scaleTo{1, 1, 1};
        engine::Vector3 moveFromRelative{0, 0, 0};
        engine::Ease transformEasing = engine::Ease::OutBack;
        bool alphaEnabled = false;
        float alphaDuration = 0.2f;
        float alphaFrom = 0;
        float alphaTo = 1;
    };
    void Set(const Settings& settings) { _settings = settings; }

protected:
    void Awake() override { _defaultPosition = transform()->localPosition(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Finish();

    Settings _settings;
    engine::Vector3 _defaultPosition;
    engine::Sequence _transformTween;
    engine::Sequence _fadeTween;
};

} // namespace Korvane::Scripts::Scenes::Common
