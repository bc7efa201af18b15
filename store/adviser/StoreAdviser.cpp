/*
 * Runs the adviser in the store: a tap opens her menu once the tutorial is finished, a balloon
 * draws attention to it, and she dances while a fever lasts. A fever's start sends her to the left
 * spot, where an endless sequence of turns and jumps begins. Its end only raises a flag, which is
 * read between two moves, so no move is cut short. She then jumps home and walks on the spot
 * again.
 */
#include "store/adviser/StoreAdviser.h"

#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/task/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/animation/AnimationSprites.h"
#include "store/FeverEndMessage.h"
#include "store/FeverStartMessage.h"
#include "store/StoreSaveUtility.h"
#include "store/adviser/AdviserMenuWindow.h"

namespace Korvane::Scripts::Scenes::Store {

using Common::CharacterAnimatorState;
using Main::MessageSystem;

// Copies the parts and the window parent only. Positions, dance flags, the running tween and the
// open-window state belong to one instance and start afresh.
StoreAdviser::StoreAdviser(const StoreAdviser& other)
    : CustomMonoBehaviour(other),
      _sprite(other._sprite),
      _animator(other._animator),
      _kirakiraEffect(other._kirakiraEffect),
      _menuButton(other._menuButton),
      _messageBalloon(other._messageBalloon),
      _windowParent(other._windowParent) {}

void StoreAdviser::SetParts(const Parts& parts) {
    _sprite = parts.sprite;
    _animator = parts.animator;
    _kirakiraEffect = parts.kirakiraEffect;
    _menuButton = parts.menuButton;
    _messageBalloon = parts.messageBalloon;
}

void StoreAdviser::Awake() {
    if (_sprite) _defaultPosition = _sprite->transform()->position();
    // With a home x of 100, left is 50, right is 200 and the centre 125, so the dance is not
    // centred on her home position.
    _leftPosition = _defaultPosition + engine::Vector3{-50, 0, 0};
    _rightPosition = _leftPosition + engine::Vector3{150, 0, 0};
    _centerPosition = (_leftPosition + _rightPosition) * 0.5f;
    if (_animator) {
        _animator->SetSpritesAdviser();
        _animator->Play(CharacterAnimatorState::WalkDown);
    }
    if (_menuButton) {
        // Taps before the end of the tutorial are dropped, not kept for later.
        _menuButton->OnClickAsObservable()
            .Where([](engine::Unit) { return Main::SaveUtility::TutorialFinished(); })
            .Subscribe([this](engine::Unit) { OpenWindow(); })
            .AddTo(this);
    }
    MessageSystem::Receive<FeverStartMessage>().Subscribe([this](const FeverStartMessage&) { StartDancing(); }).AddTo(this);
    // Also during the first jump: she stops at the first check instead of dancing on.
    MessageSystem::Receive<FeverEndMessage>()
        .Subscribe([this](const FeverEndMessage&) {
            if (_isDancing) _isToStopDancing = true;
        })
        .AddTo(this);
    // A fever may already be running when she appears, and its start message will not come again.
    if (StoreSaveUtility::IsFever()) StartDancing();
    UpdateMessageBalloon();
}

void StoreAdviser::UpdateMessageBalloon() {
    if (!_messageBalloon) return;
    // The balloon has two independent reasons: a new interior, or a menu not yet opened although
    // the tutorial is finished.
    const bool firstTime = !SaveData::Save::Log().GetAdviserMenuOpened() && Main::SaveUtility::TutorialFinished();
    _messageBalloon->SetActive(StoreSaveUtility::NewInteriorExists() || firstTime);
}

AdviserMenuWindow* StoreAdviser::OpenWindow() {
    // Taps that reach her again before the menu covers the store open nothing more.
    if (_isWindowOpen.Value()) return nullptr;
    // Set before the window is made and cleared when it starts to close, so there is at most one
    // menu from her at a time.
    _isWindowOpen.SetValue(true);
    AdviserMenuWindow* window = AdviserMenuWindow::Create(_windowParent ? _windowParent.get() : transform()->parent());
    window->Open();
    window->OnWillCloseAsObservable()
        .Subscribe([this](engine::Unit) {
            _isWindowOpen.SetValue(false);
            UpdateMessageBalloon();
        })
        .AddTo(this);
    return window;
}

// Returned without a link to her object: the single jumps add one themselves, while those within
// the dance are covered by the link of the whole sequence.
engine::TweenHandle StoreAdviser::JumpTo(engine::Vector3 position) {
    return engine::DOJump(_sprite->transform(), position, JumpPower, 1, ActionDuration);
}

void StoreAdviser::StartDancing() {
    if (!_sprite || _isDancing) return;
    _isDancing = true;
    _isToStopDancing = false;
    // The walking animation would otherwise overwrite the dance frames, which go to the same
    // sprite.
    if (_animator) _animator->Stop();
    JumpTo(_leftPosition).SetLink(gameObject()).OnComplete([this] { PlayDancingTween(); });
}

void StoreAdviser::PlayDancingTween() {
    if (!_isDancing) return;
    const engine::Vector3 center = _centerPosition, right = _rightPosition, left = _leftPosition;
    auto dance = engine::Tweens::Sequence();
    // The two helpers hold the local sequence by reference and are used only while it is built;
    // the callbacks stored in it capture just this.
    auto turn = [this, &dance] {
        dance.AppendCallback([this] { Turn(); });
        // Turn returns at once while its frames play on, so the interval holds the sequence back
        // until they are through.
        dance.AppendInterval(ActionDuration);
    };
    auto check = [this, &dance] { dance.AppendCallback([this] { CheckFinish(); }); };
    // One round is six moves of equal length: turn, centre, right, turn, centre, left. It ends at
    // the left spot where it began, so the loop joins without a break, and the check after each
    // move bounds the wait for a stop to about one move.
    turn();
    check();
    dance.Append(JumpTo(center));
    check();
    dance.Append(JumpTo(right));
    check();
    turn();
    check();
    dance.Append(JumpTo(center));
    check();
    dance.Append(JumpTo(left));
    check();
    // -1 repeats without end; only StopDancing or the end of her object stops it.
    dance.SetLoops(-1).SetLink(gameObject());
    _danceTween = dance;
}

void StoreAdviser::CheckFinish() {
    if (_isToStopDancing) StopDancing();
}

void StoreAdviser::StopDancing() {
    // Killed without completing, so she stays where she is and the jump home starts from there.
    _danceTween.Kill(false);
    _danceTween = engine::Sequence();
    _isToStopDancing = false;
    if (!_sprite) return;
    JumpTo(_defaultPosition).SetLink(gameObject()).OnComplete([this] {
        // Cleared only on landing, so she counts as dancing until she is home.
        _isDancing = false;
        if (_animator) _animator->Play(CharacterAnimatorState::WalkDown);
    });
}

void StoreAdviser::Turn() {
    // Frames and balloon run side by side for the same time; neither is waited for here.
    DoDanceTurn(engine::Ref<StoreAdviser>(this), ActionDuration).Forget();
    DoBalloonJump(ActionDuration);
}

engine::Task<> StoreAdviser::DoDanceTurn(engine::Ref<StoreAdviser> self, float duration) {
    const auto frames = Common::AdviserAnimationSprites::GetDanceSprites();
    // Without frames there is nothing to show, and the interval below would divide by zero.
    if (frames.empty()) co_return;
    // The frames share the duration evenly: 8 frames in 0.4 seconds would get 0.05 each.
    const float interval = duration / static_cast<float>(frames.size());
    const auto token = self->GetCancellationTokenOnDestroy();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Checked before each frame, as she may have been destroyed during the wait.
        if (!self || !self->_sprite) co_return;
        self->_sprite->SetSprite(frames[i]);
        if (i == SparkleFrame && self->_kirakiraEffect) self->_kirakiraEffect->Play();
        co_await engine::Delay(interval, token);
    }
}

void StoreAdviser::DoBalloonJump(float duration) {
    if (!_messageBalloon || !_messageBalloon->activeSelf()) return;
    engine::Transform* balloon = _messageBalloon->transform();
    // The target is the balloon's own position, so it hops on the spot and lands where it was.
    engine::DOLocalJump(balloon, balloon->localPosition(), BalloonJumpPower, 1, duration).SetLink(_messageBalloon.get());
}

} // namespace Korvane::Scripts::Scenes::Store
