/*
 * Runs a window's life from opening to destruction. Awake records the body's resting place and the
 * dim's colour, and the animations are measured from these. OpenRoutine plays the sound, announces
 * the opening, starts the fades and the slide, waits for the slide and only then marks the window
 * open; CloseRoutine acts only on a window so marked and ends by destroying it. An event's
 * subscriber or a wait can see the window destroyed, so the routines hold a Ref and test Gone
 * before they touch the window again.
 */
#include "foundation/ui/WindowController.h"

#include <exception>

#include "engine/core/Transform.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/PointerDownTrigger.h"

namespace Korvane::Scripts::UI {

namespace {

// Awaits a tween; a cancelled token stops it where it is and the caller carries on.
engine::Task<> AwaitCut(engine::TweenHandle tween, engine::CancellationToken token) {
    try {
        co_await engine::AwaitTween(tween, token, engine::TweenCancelBehaviour::Kill);
    } catch (const engine::OperationCanceledException&) {
    }
}

using Scenes::Common::Audio::MarquetAudioManager;
using Scenes::Common::Audio::Se;

// Without an audio manager the window opens and closes silently.
void PlaySe(Se se, float volume) {
    if (MarquetAudioManager* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

} // namespace

// The resting position, the dim's colour and the canvas group are left at their defaults, since
// Awake takes them from the copy's own objects.
WindowController::WindowController(const WindowController& other)
    : CustomMonoBehaviour(other),
      _backgroundImage(other._backgroundImage),
      _window(other._window),
      _playOpenSe(other._playOpenSe),
      _playCloseSe(other._playCloseSe) {}

void WindowController::Awake() {
    if (engine::Image* background = _backgroundImage.get()) {
        auto* trigger = background->GetComponent<PointerDownTrigger>();
        if (!trigger) trigger = background->gameObject()->AddComponent<PointerDownTrigger>();
        trigger->OnPointerDownAsObservable()
            .Subscribe([this](engine::Unit) { _onBackgroundClick.OnNext(); })
            .AddTo(this);
        // Recorded before a fade changes the alpha, as this is the level FadeInBackground returns
        // to.
        _defaultBackgroundColor = background->color();
    }
    if (engine::GameObject* body = _window.get()) {
        _windowDefaultPosition = body->transform()->localPosition();
        _windowCanvasGroup = body->GetComponent<engine::CanvasGroup>();
        if (!_windowCanvasGroup) _windowCanvasGroup = body->AddComponent<engine::CanvasGroup>();
        // Keeps the body invisible until the open fades it in.
        _windowCanvasGroup->SetAlpha(0);
    }
}

void WindowController::Open() { OpenAsync(GetCancellationTokenOnDestroy()).Forget(); }

void WindowController::Close() { CloseAsync(GetCancellationTokenOnDestroy()).Forget(); }

// The static routine takes a Ref instead of using `this`, so after a wait it can still ask whether
// the window exists.
engine::Task<> WindowController::OpenAsync(engine::CancellationToken token) { return OpenRoutine(this, std::move(token)); }

engine::Task<> WindowController::CloseAsync(engine::CancellationToken token) {
    return CloseRoutine(this, std::move(token));
}

void WindowController::FadeInBackground() {
    engine::Image* background = _backgroundImage.get();
    if (!background) return;
    engine::Color c = background->color();
    c.a = 0;
    background->SetColor(c);
    engine::DOFade(background, _defaultBackgroundColor.a, BackgroundFadeDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject());
}

void WindowController::FadeOutBackground() {
    engine::DOFade(_backgroundImage.get(), 0, BackgroundFadeDuration).SetEase(engine::Ease::InQuad).SetLink(gameObject());
}

engine::Task<> WindowController::OpenRoutine(engine::Ref<WindowController> self, engine::CancellationToken token) {
    if (Gone(self)) throw engine::OperationCanceledException();
    if (self->_playOpenSe) PlaySe(Se::Ok, OpenSeVolume);
    self->_onWillOpen.OnNext();
    if (Gone(self)) throw engine::OperationCanceledException();
    self->FadeInBackground();

    engine::TweenHandle move;
    if (engine::GameObject* body = self->_window.get()) {
        engine::Transform* t = body->transform();
        const float defaultY = self->_windowDefaultPosition.y;
        if (engine::CanvasGroup* group = self->_windowCanvasGroup.get()) {
            group->SetAlpha(0);
            engine::DOFade(group, 1, OpenDuration).SetEase(engine::Ease::Linear).SetLink(self->gameObject());
        }
        engine::Vector3 p = t->localPosition();
        // Starts from the recorded height, not the current one: a resting y of 0 slides from -100
        // up to 0.
        p.y = defaultY - OpenOffset;
        t->SetLocalPosition(p);
        move = engine::DOLocalMoveY(t, defaultY, OpenDuration).SetEase(engine::Ease::OutQuad).SetLink(self->gameObject());
    }
    // The token cuts only the slide; the fades started above run on by themselves.
    co_await AwaitCut(move, token);
    if (Gone(self)) throw engine::OperationCanceledException();
    self->_isOpened = true;
    self->_onDidOpen.OnNext();
}

engine::Task<> WindowController::CloseRoutine(engine::Ref<WindowController> self, engine::CancellationToken token) {
    // A close during the opening animation is ignored too, because the flag is set only at its
    // end.
    if (Gone(self) || !self->_isOpened) co_return;
    if (self->_playCloseSe) PlaySe(Se::Cancel, CloseSeVolume);
    // Cleared before the event, so a subscriber that calls Close again gets nothing instead of a
    // second close.
    self->_isOpened = false;
    self->_onWillClose.OnNext();
    if (Gone(self)) co_return;

    engine::TweenHandle move;
    if (engine::GameObject* body = self->_window.get()) {
        move = engine::DOLocalMoveY(body->transform(), self->_windowDefaultPosition.y - CloseOffset, CloseDuration)
                   .SetLink(self->gameObject());
    }
    co_await AwaitCut(move, token);
    if (Gone(self)) co_return;
    self->_onDidClose.OnNext();
    if (Gone(self)) co_return;
    engine::Destroy(self->gameObject());
}

} // namespace Korvane::Scripts::UI
