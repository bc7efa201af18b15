/*
 * Runs the message window from slide-in to slide-out. Open takes presses and raises its event only
 * when the slide has ended. ShowMessage sets the text with no character visible, and after a short
 * delay gives the progressor the character count and duration. Update then feeds it frame time,
 * and its events come back to OnProgressMessage, which uncovers characters until the state becomes
 * WaitToClick.
 */
#include "story/stage/TalkWindow.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/PointerDownTrigger.h"

namespace Korvane::Vellicor {

void TalkWindow::TalkingMessageProgressor::Progress(float deltaTime, float timeScale) {
    if (_duration <= 0) return;
    _elapsedTime = std::clamp(_elapsedTime + deltaTime * timeScale, 0.f, _duration);
    const float rate = _elapsedTime / _duration;
    const int target = CalculateNumberOfCharacters(rate);
    const int previous = _currentCharacters;
    // Short frames may bring no whole character; their time still counts towards the next one.
    if (target - previous <= 0) return;
    _currentCharacters = target;
    _onProgressMessage.OnNext({target - previous, rate});
}

int TalkWindow::TalkingMessageProgressor::CalculateNumberOfCharacters(float rate) const {
    if (_characterCount <= 0) return 0;
    return static_cast<int>(rate * static_cast<float>(_characterCount));
}

TalkWindow::TalkWindow(const TalkWindow& other)
    : CustomMonoBehaviour(other), _nameNode(other._nameNode), _nameLabel(other._nameLabel),
      _messageLabel(other._messageLabel), _nextArrow(other._nextArrow), _clickArea(other._clickArea),
      _canvasGroup(other._canvasGroup) {}

void TalkWindow::SetParts(engine::GameObject* nameNode, engine::Label* nameLabel, engine::Label* messageLabel,
                          engine::Image* nextArrow, engine::Graphic* clickArea, engine::CanvasGroup* canvasGroup) {
    _nameNode = nameNode;
    _nameLabel = nameLabel;
    _messageLabel = messageLabel;
    _nextArrow = nextArrow;
    _clickArea = clickArea;
    _canvasGroup = canvasGroup;
}

void TalkWindow::Awake() {
    if (engine::Image* arrow = _nextArrow.get()) {
        engine::Transform* t = arrow->transform();
        const engine::Vector3 placed = t->localPosition();
        // An endless loop of 0.25 s lowered by 5 and 0.25 s in place. It also runs while the arrow
        // is invisible, since hiding only clears its alpha.
        _arrowTween = engine::Tweens::Sequence();
        _arrowTween.AppendCallback([t, placed] { t->SetLocalPosition({placed.x, placed.y - ArrowBob, placed.z}); })
            .AppendInterval(ArrowBobInterval)
            .AppendCallback([t, placed] { t->SetLocalPosition(placed); })
            .AppendInterval(ArrowBobInterval)
            .SetLoops(-1)
            .SetLink(gameObject());
    }
    if (engine::Graphic* area = _clickArea.get()) {
        auto* trigger = area->gameObject()->GetComponent<Scripts::UI::PointerDownTrigger>();
        if (!trigger) trigger = area->gameObject()->AddComponent<Scripts::UI::PointerDownTrigger>();
        trigger->OnPointerDownAsObservable().Subscribe([this](const engine::Unit&) { OnClickWindow(); }).AddTo(this);
        // Presses stay off until Open has finished its slide.
        area->SetRaycastTarget(false);
    }
    _messageProgressor.OnProgressMessage()
        .Subscribe([this](const std::pair<int, float>& p) {
            if (_state == State::ProgressingMessage) OnProgressMessage(p.first, p.second);
        })
        .AddTo(this);
    // The resting place for both slides, read before Open first shifts the window.
    _defaultPosition = transform()->localPosition();
}

void TalkWindow::Update() {
    if (_state == State::ProgressingMessage) _messageProgressor.Progress(engine::Time::deltaTime(), _textProgressTimeScale);
}

void TalkWindow::Open() {
    // An open window reports at once, so a caller waiting for the event still gets it.
    if (_isOpened) {
        _onOpen.OnNext({});
        return;
    }
    Activate();
    if (engine::Label* label = _messageLabel.get()) label->SetText("");
    engine::GameObject* owner = gameObject();
    if (engine::CanvasGroup* group = _canvasGroup.get()) {
        engine::Tweens::Kill(group);
        group->SetAlpha(0);
        engine::DOFade(group, 1, SlideDuration).SetTarget(group).SetLink(owner);
    }
    engine::Transform* t = transform();
    // A Close still sliding is stopped here; left running, its end would deactivate the window
    // again.
    engine::Tweens::Kill(t);
    t->SetLocalPosition({_defaultPosition.x, _defaultPosition.y - SlideOffset, _defaultPosition.z});
    engine::Ref<TalkWindow> self(this);
    engine::DOLocalMoveY(t, _defaultPosition.y, SlideDuration)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(t)
        .SetLink(owner)
        .OnComplete([self] {
            if (!self) return;
            // Until this point the window counts as closed, and a Close during the slide-in
            // returns at once.
            self->_isOpened = true;
            if (engine::Graphic* area = self->_clickArea.get()) area->SetRaycastTarget(true);
            self->_onOpen.OnNext({});
        });
}

void TalkWindow::Close() {
    if (!_isOpened) return;
    // Cleared at once, so a second Close during the fade does nothing.
    _isOpened = false;
    if (engine::Graphic* area = _clickArea.get()) area->SetRaycastTarget(false);
    engine::GameObject* owner = gameObject();
    if (engine::CanvasGroup* group = _canvasGroup.get()) {
        engine::Tweens::Kill(group);
        engine::DOFade(group, 0, SlideDuration).SetTarget(group).SetLink(owner);
    }
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    engine::Ref<TalkWindow> self(this);
    // An opened window already rests here, so this tween mainly times the fade: the window is
    // deactivated and the event raised after it.
    engine::DOLocalMove(t, _defaultPosition, SlideDuration).SetTarget(t).SetLink(owner).OnComplete([self] {
        if (!self) return;
        self->Deactivate();
        self->_onClose.OnNext({});
    });
}

void TalkWindow::SetName(const std::string& name) {
    // An empty name hides the whole plate.
    if (engine::GameObject* node = _nameNode.get()) node->SetActive(!name.empty());
    if (engine::Label* label = _nameLabel.get()) label->SetText(name);
}

void TalkWindow::SetArrowVisibility(bool visible) {
    if (engine::Image* arrow = _nextArrow.get()) {
        engine::Color c = arrow->color();
        c.a = visible ? 1.f : 0.f;
        arrow->SetColor(c);
    }
}

void TalkWindow::SetState(State state) {
    _state = state;
    SetArrowVisibility(state == State::WaitToClick);
}

void TalkWindow::ShowMessage(const std::string& message, float speed) {
    // Raised before the early return too, so an instant message also cancels a typed one still
    // waiting to start.
    ++_messageSerial;
    engine::Label* label = _messageLabel.get();
    if (speed <= 0) {
        if (label) {
            label->SetText(message);
            label->SetMaxVisibleCharacters(INT_MAX);
        }
        SetState(State::WaitToClick);
        return;
    }
    // In None, Update leaves the progressor alone, so the previous message's clock cannot uncover
    // the new text during the delay.
    SetState(State::None);
    // A higher speed shortens the time: speed 2 gives 0.008 s per character.
    const float perCharacter = SecondsPerCharacter / speed;
    int count = 0;
    if (label) {
        label->SetText(message);
        label->SetMaxVisibleCharacters(0);
        // Counted after SetText, so the number belongs to the new message.
        count = label->characterCount();
    }
    // Progress time runs at twice the frame time: 50 characters at speed 1 last 0.8 s on the
    // clock, about 0.4 s on screen.
    _textProgressTimeScale = 2;
    const int serial = _messageSerial;
    ActionAfterDelay(StartDelay, [this, serial, count, perCharacter] {
        if (serial != _messageSerial) return;
        _messageProgressor.Setup(count, perCharacter * static_cast<float>(count));
        // Nothing to type: the message is out as soon as its reveal starts.
        SetState(count > 0 ? State::ProgressingMessage : State::WaitToClick);
    });
}

// Adds the due characters to the visible ones. With 4 of 10 shown, 3 more at rate 0.7 make 7 and
// typing goes on; at rate 1 the limit is lifted and the window waits for a press. Without a label
// the first event ends the typing.
void TalkWindow::OnProgressMessage(int numCharactersToShow, float rate) {
    if (engine::Label* label = _messageLabel.get()) {
        const int total = label->characterCount();
        // The limit may be INT_MAX, so it is cut to the total before adding, which keeps the sum
        // from overflowing.
        const int next = std::min(label->maxVisibleCharacters(), total) + numCharactersToShow;
        // All of them revealed with more to come: keep typing.
        if (next <= total && rate < 1) {
            label->SetMaxVisibleCharacters(next);
            return;
        }
        label->SetMaxVisibleCharacters(INT_MAX);
    }
    SetState(State::WaitToClick);
}

} // namespace Korvane::Vellicor
