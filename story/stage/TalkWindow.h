#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Vellicor {

// The message window of talk events: a name plate, a message typed out character by character
// and a bobbing arrow once the message is out. A press never hurries the typing; it only counts
// once the message is complete.
class TalkWindow : public CustomMonoBehaviour {
public:
    enum class State : int { None = 0, ProgressingMessage = 1, WaitToClick = 2 };

    static constexpr float SlideDuration = 0.05f;
    static constexpr float SlideOffset = 200;
    static constexpr float StartDelay = 0.05f;
    static constexpr float SecondsPerCharacter = 0.016f;
    static constexpr float ArrowBob = 5;
    static constexpr float ArrowBobInterval = 0.25f;

    // The reveal clock: elapsed progress time against the whole message's duration.
    class TalkingMessageProgressor {
    public:
        void Setup(int characterCount, float duration) {
            _characterCount = characterCount;
            _duration = duration;
            _elapsedTime = 0;
            _currentCharacters = 0;
        }
        // (characters to add, rate) when the count grew, else nothing.
        engine::Observable<std::pair<int, float>> OnProgressMessage() const { return _onProgressMessage.AsObservable(); }
        void Progress(float deltaTime, float timeScale);
        float GetProgressRate() const { return _duration > 0 ? _elapsedTime / _duration : 0; }
        int CalculateNumberOfCharacters(float rate) const;

    private:
        int _characterCount = 0;
        float _duration = 0;
        float _elapsedTime = 0;
        int _currentCharacters = 0;
        engine::Subject<std::pair<int, float>> _onProgressMessage;
    };

    TalkWindow() = default;
    TalkWindow(const TalkWindow& other);

    bool IsOpened() const { return _isOpened; }
    State state() const { return _state; }
    engine::Observable<engine::Unit> OnOpen() const { return _onOpen.AsObservable(); }
    engine::Observable<engine::Unit> OnClose() const { return _onClose.AsObservable(); }
    engine::Observable<State> OnClick() const { return _onClick.AsObservable(); }

    void Open();
    void Close();
    void SetName(const std::string& name);
    void SetDotCharacter(const std::string&) {}
    void ShowMessage(const std::string& message, float speed);
    void SetArrowVisibility(bool visible);
    bool IsWaitToClick() const { return _state == State::WaitToClick; }
    void SetState(State state);
    void OnProgressMessage(int numCharactersToShow, float rate);
    void OnClickWindow() { _onClick.OnNext(_state); }

    // Template parts.
    void SetParts(engine::GameObject* nameNode, engine::Label* nameLabel, engine::Label* messageLabel,
                  engine::Image* nextArrow, engine::Graphic* clickArea, engine::CanvasGroup* canvasGroup);
    engine::Label* messageLabel() const { return _messageLabel.get(); }
    engine::Label* nameLabel() const { return _nameLabel.get(); }
    engine::Graphic* clickArea() const { return _clickArea.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> _nameNode;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<engine::Label> _messageLabel;
    engine::Ref<engine::Image> _nextArrow;
    engine::Ref<engine::Graphic> _clickArea;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Vector3 _defaultPosition{};
    State _state = State::None;
    TalkingMessageProgressor _messageProgressor;
    bool _isOpened = false;
    float _textProgressTimeScale = 1;
    // Bumped by every ShowMessage, so a start delay of an earlier message does nothing.
    int _messageSerial = 0;
    engine::Sequence _arrowTween;
    engine::Subject<engine::Unit> _onOpen;
    engine::Subject<engine::Unit> _onClose;
    engine::Subject<State> _onClick;
};

} // namespace Korvane::Vellicor
