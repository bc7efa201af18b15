/*
 * Places a single pointer above a world or canvas point through static calls. The instance is kept
 * in a service of the current engine, set by Awake and cleared by OnDestroy; without an instance
 * or an indicator the calls change nothing. Show projects the world point to the screen and then
 * into the indicator's parent, while ShowOnCanvas only adds its offset.
 */
#include "foundation/effects/TouchIndicator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Korvane::Scripts::Scenes::Common {

namespace {

struct Current : engine::EngineService {
    engine::Ref<TouchIndicator> instance;
};

engine::Ref<TouchIndicator>& Slot() { return engine::Engine::Current().Service<Current>().instance; }

} // namespace

TouchIndicator* TouchIndicator::Instance() { return Slot().get(); }

void TouchIndicator::Awake() {
    Slot() = this;
    if (_indicator) _indicator->gameObject()->SetActive(false);
}

void TouchIndicator::OnDestroy() {
    // Clears the slot only while it still points here, so destroying an older indicator does not
    // drop a newer one that has taken its place.
    if (Slot().get() == this) Slot() = nullptr;
}

void TouchIndicator::Place(engine::Vector2 canvasPoint) {
    if (!_indicator) return;
    _indicator->SetAnchoredPosition(canvasPoint);
    _indicator->gameObject()->SetActive(true);
}

void TouchIndicator::Show(engine::Vector3 worldPosition) {
    TouchIndicator* self = Instance();
    if (!self || !self->_indicator) return;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), worldPosition);
    // The indicator is positioned within its parent, so the screen point is converted into the
    // parent's rectangle. If the parent is no RectTransform or the conversion fails, the pointer
    // stays as it was.
    auto* area = dynamic_cast<engine::RectTransform*>(self->_indicator->transform()->parent());
    engine::Canvas* canvas = engine::Canvas::FindFor(self->gameObject());
    engine::Vector2 local;
    if (!area || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     area, screen, canvas ? canvas->rootCanvas()->eventCamera() : nullptr, local))
        return;
    self->Place(local + engine::Vector2{0, WorldOffset});
}

void TouchIndicator::ShowOnCanvas(engine::Vector2 position) {
    if (TouchIndicator* self = Instance()) self->Place(position + engine::Vector2{0, CanvasOffset});
}

void TouchIndicator::Hide() {
    TouchIndicator* self = Instance();
    if (self && self->_indicator) self->_indicator->gameObject()->SetActive(false);
}

} // namespace Korvane::Scripts::Scenes::Common
