/*
 * Keeps a label in step with one shop's remaining making time and can make it pulse. Setup feeds
 * Show from two sources, the wait-time stream and language changes. A positive time ends any
 * pulse, while the completion text leaves it running.
 */
#include "town/making/ShopMakingTimeDisplayer.h"

#include <cmath>

#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/StringExtensions.h"
#include "town/making/MakingTimeFormat.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {
constexpr float PulseScale = 1.2f;
constexpr float PulseDuration = 0.2f;
constexpr float PulseRest = 1.0f;
} // namespace

// Can be called again for another shop: the old subscriptions are cleared first, so the label
// never follows two shops.
void ShopMakingTimeDisplayer::Setup(int shopId) {
    _disposables.Clear();
    engine::Ref<ShopMakingTimeDisplayer> self(this);
    _disposables.Add(SaveData::Save::ShopMaking().OnWaitTimeChangedAsObservable(shopId).Subscribe(
        [self](engine::TimeSpan t) {
            if (self) self->Show(t);
        }));
    // The completion text follows the language, which can be set after the label was.
    _disposables.Add(engine::Engine::Current().Service<engine::Localization>().LanguageChangedAsObservable().Subscribe(
        [self, shopId](const std::string&) {
            if (self) self->Show(SaveData::Save::ShopMaking().GetWaitTime(shopId));
        }));
}

void ShopMakingTimeDisplayer::Show(engine::TimeSpan t) {
    if (!_timeLabel) return;
    // Returns before StopPulse, so refreshing the completion text, for instance after a language
    // change, does not interrupt a pulse.
    if (t <= engine::TimeSpan::Zero()) {
        _timeLabel->SetText(StringExtensions::Localized("ShopMakingTimeDisplayer/Complete"));
        return;
    }
    StopPulse();
    _timeLabel->SetText(_03_Town::Shop::Making::MakingTimeFormat::Format(t));
}

// Killing the tween can leave the label mid-pulse, so the scale is put back to 1.
void ShopMakingTimeDisplayer::StopPulse() {
    _tween.Kill();
    if (_timeLabel) _timeLabel->transform()->SetLocalScale({1, 1, 1});
}

void ShopMakingTimeDisplayer::StartPulse() {
    if (!_timeLabel) return;
    StopPulse();
    engine::Transform* t = _timeLabel->transform();
    auto pulse = engine::Tweens::Sequence();
    pulse.Append(engine::DOScale(t, PulseScale, PulseDuration / 2));
    pulse.Append(engine::DOScale(t, 1, PulseDuration / 2));
    pulse.AppendInterval(PulseRest);
    pulse.SetLoops(-1).SetUpdate(true).SetLink(gameObject());
    // Starting at the clock's phase makes separately started labels beat together. The period is
    // 0.2 + 1 = 1.2 s, so at 10 s the sequence starts 0.4 s in, during the rest.
    const float period = PulseDuration + PulseRest;
    const double now = engine::Engine::Current().clock().MonotonicSeconds();
    pulse.Goto(static_cast<float>(std::fmod(now, period)), true);
    _tween = pulse;
}

} // namespace Korvane::Scripts::Scenes::Store
