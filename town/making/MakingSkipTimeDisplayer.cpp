/*
 * Shows short texts that rise and fade where the player taps to speed up a job. Awake hides the
 * two template labels and subscribes to the skip and low energy messages. Each message clones a
 * template through Copy, and Float then animates the clone and destroys it at the end. The time of
 * the last skip label is shared between calls and decides whether the next one is scattered.
 */
#include "town/making/MakingSkipTimeDisplayer.h"

#include "data/rules/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "town/MakingLowEnergyMessage.h"
#include "town/making/MakingTimeSkipMessage.h"

namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making {

namespace {

// A monotonic clock keeps the distance between two taps right even if the system time is changed.
double Now() { return engine::Engine::Current().clock().MonotonicSeconds(); }

} // namespace

void MakingSkipTimeDisplayer::SetParts(engine::Label* timeLabel, engine::Label* criticalTimeLabel) {
    _timeLabel = timeLabel;
    _criticalTimeLabel = criticalTimeLabel;
}

void MakingSkipTimeDisplayer::Awake() {
    if (_timeLabel) _timeLabel->gameObject()->SetActive(false);
    if (_criticalTimeLabel) _criticalTimeLabel->gameObject()->SetActive(false);
    engine::Ref<MakingSkipTimeDisplayer> self(this);
    Main::MessageSystem::Receive<Store::MakingTimeSkipMessage>().Subscribe([self](const Store::MakingTimeSkipMessage& m) {
        if (self) self->ShowSkip(m.Position, m.SkipTime, m.IsCritical);
    }).AddTo(this);
    Main::MessageSystem::Receive<Store::MakingLowEnergyMessage>().Subscribe([self](const Store::MakingLowEnergyMessage& m) {
        if (self) self->ShowLowEnergy(m.Position);
    }).AddTo(this);
}

// Clones next to the template, under the same parent. The template is inactive, so the clone is
// switched on last, with its text and place already set.
engine::Label* MakingSkipTimeDisplayer::Copy(const engine::Label* from, engine::Vector3 at, const std::string& text) {
    engine::Label* label = engine::Instantiate(*from, from->transform()->parent(), false);
    label->SetText(text);
    label->transform()->SetPosition(at);
    label->gameObject()->SetActive(true);
    return label;
}

void MakingSkipTimeDisplayer::Float(engine::Label* label) {
    engine::Transform* t = label->transform();
    engine::GameObject* go = label->gameObject();
    // The target is taken from the label's present local height, so the label must be placed
    // before it floats. It rises by 80 within one second while it fades.
    engine::DOLocalMoveY(t, t->localPosition().y + Rise, Seconds).SetEase(engine::Ease::OutQuad).SetLink(gameObject());
    // The completion handler holds a reference and tests it, since the label may already have been
    // destroyed along with its parent.
    engine::Ref<engine::GameObject> copy(go);
    engine::DOFade(label, 0, Seconds)
        .SetEase(engine::Ease::InQuad)
        .SetLink(gameObject())
        .OnComplete([copy] {
            if (copy) engine::Destroy(copy.get());
        });
}

void MakingSkipTimeDisplayer::ShowSkip(engine::Vector2 position, int skipTime, bool isCritical) {
    // Without the matching template nothing is shown, and _lastTapDate stays as it was.
    const engine::Label* from = isCritical ? _criticalTimeLabel.get() : _timeLabel.get();
    if (!from) return;
    const double now = Now();
    // Measured from the previous label, not from the first of a burst. Skips at 10.00, 10.15 and
    // 10.30 make the second and third near, although the third is 0.30 after the first. The very
    // first label is never near, because _lastTapDate starts at -1e18.
    const bool near = now - _lastTapDate <= NearSeconds;
    engine::Vector2 offset{};
    if (near) {
        offset = {Common::Random::MakeValueAround(0, Scatter, Common::Random::Category::Common),
                  Common::Random::MakeValueAround(0, Scatter, Common::Random::Category::Common)};
    }
    engine::Label* label = Copy(from, {position.x + offset.x, position.y + Lift + offset.y, 0},
                                StringExtensions::Localized("MakingWindow/SkipTime", skipTime));
    Float(label);
    if (isCritical) {
        // The target scale is read from the template, as the clone's own is set to zero so that it
        // can grow. OutBack overshoots slightly before it settles.
        const engine::Vector3 scale = from->transform()->localScale();
        label->transform()->SetLocalScale({0, 0, 0});
        engine::DOScale(label->transform(), scale, CriticalGrow).SetEase(engine::Ease::OutBack).SetLink(gameObject());
    }
    _lastTapDate = now;
}

void MakingSkipTimeDisplayer::ShowLowEnergy(engine::Vector2 position) {
    if (!_timeLabel) return;
    // Borrows the normal time label. It is not scattered and leaves _lastTapDate alone, so it has
    // no effect on how later skips are placed.
    Float(Copy(_timeLabel.get(), {position.x, position.y + Lift, 0}, StringExtensions::Localized("MakingWindow/LowEnergy")));
}

} // namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making
