#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// The tutorial pointer, one for the whole run in the main scene. It sits on a screen canvas; the
// offsets above the point are in that canvas's design units, so they look the same in any window.
class TouchIndicator : public CustomMonoBehaviour {
public:
    static constexpr float WorldOffset = 30;
    static constexpr float CanvasOffset = 50;

    // Above the main camera's screen point of `worldPosition`.
    static void Show(engine::Vector3 worldPosition);
    // Above `position`, a point of the indicator's canvas in design units.
    static void ShowOnCanvas(engine::Vector2 position);
    static void Hide();

    static TouchIndicator* Instance();
    void SetIndicator(engine::RectTransform* indicator) { _indicator = indicator; }
    engine::RectTransform* indicator() const { return _indicator.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Place(engine::Vector2 canvasPoint);

    engine::Ref<engine::RectTransform> _indicator;
};

} // namespace Korvane::Scripts::Scenes::Common
