/*
 * Shows a notice that floats up from a world position and then removes itself. Show creates the
 * instance from its prefab and starts the routine without waiting for it. The routine runs the pop
 * and the rise side by side, uses a delay of `duration` as its clock, then shrinks the body and
 * destroys the whole object. With the default 0.5 s, a notice lasts about 0.6 s.
 */
#include "foundation/ui/InstantMessage.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::Scenes::Common {

void InstantMessage::Show(const std::string& message, engine::Vector3 position, engine::Transform* parent,
                          float duration) {
    InstantMessage* instant = Create(parent);
    // The destroy token ends the wait if the message is destroyed early, for instance together
    // with its parent.
    instant->ShowAsync(message, position, duration, instant->GetCancellationTokenOnDestroy()).Forget();
}

InstantMessage* InstantMessage::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<InstantMessage>(AssetPath);
    InstantMessage* instant = engine::Instantiate(*prefab, parent, false);
    if (auto* canvas = instant->GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(engine::Camera::main());
        // Placed now, so a world position given to the body lands where asked.
        canvas->UpdatePlacement();
    }
    return instant;
}

void InstantMessage::UpdateLabel(const std::string& message) {
    if (_messageLabel) _messageLabel->SetText(message);
}

engine::Task<> InstantMessage::ShowAsync(std::string message, engine::Vector3 position, float duration,
                                         engine::CancellationToken token) {
    return ShowRoutine(this, std::move(message), position, duration, std::move(token));
}

engine::Task<> InstantMessage::ShowRoutine(engine::Ref<InstantMessage> self, std::string message,
                                           engine::Vector3 position, float duration, engine::CancellationToken token) {
    if (!self) throw engine::OperationCanceledException();
    self->Activate();
    self->UpdateLabel(message);
    engine::GameObject* owner = self->gameObject();
    if (engine::GameObject* body = self->_body.get()) {
        engine::Transform* t = body->transform();
        t->SetPosition(position);
        t->SetLocalScale({0, 0, 0});
        engine::DOScale(t, 1.f, PopDuration).SetEase(engine::Ease::OutBack).SetLink(owner);
        // Relative, so a body placed at y = 5 ends at 35. With a duration of 0.5 s it has risen 12
        // units when the 0.2 s pop ends.
        engine::DOMoveY(t, Rise, duration).SetRelative().SetEase(engine::Ease::Linear).SetLink(owner);
    }
    // A cancellation here leaves the routine with the exception, before the shrink and the
    // destroy; one during the shrink still goes on to the destroy.
    co_await engine::Delay(duration, engine::TimeKind::Scaled, token);
    // `owner` is a plain pointer taken before the wait, so it may be used below only if the
    // message is still there.
    if (!self) throw engine::OperationCanceledException();
    if (engine::GameObject* body = self->_body.get()) {
        engine::TweenHandle shrink =
            engine::DOScale(body->transform(), 0.f, ShrinkDuration).SetEase(engine::Ease::Linear).SetLink(owner);
        try {
            co_await engine::AwaitTween(shrink, token, engine::TweenCancelBehaviour::Complete);
        } catch (const engine::OperationCanceledException&) {
            // The shrink has been completed: the message goes all the same.
        }
    }
    if (self) engine::Destroy(self->gameObject());
}

} // namespace Korvane::Scripts::Scenes::Common
