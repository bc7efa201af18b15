/*
 * Steps a renderer through a list of sprites, driven by a per-update subscription. Play shows
 * frame 0 and subscribes; each update passes the scaled frame time to Tick, which advances frames
 * while Playing and counts the pause while Waiting. OnFinish fires when the last frame appears and
 * OnLoop when the pause ends. Stop ends the subscription and puts back the default sprite.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Timers.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/OwnedSubscription.h"

namespace Korvane::Scripts::Utility {

using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;

// Shows a list of frames one after another on a renderer (a world sprite renderer or a UI image),
// `delayPerFrame` seconds of game time each, pausing `delayPerRepeat` on the last before the next
// cycle. An empty list shows nothing new and never advances.
template <class TRenderer>
class FrameAnimator : public CustomMonoBehaviour {
public:
    enum class State { None = 0, Playing = 1, Waiting = 2 };

    FrameAnimator() = default;
    FrameAnimator(const FrameAnimator&) = default;

    void Play() {
        // Ends an earlier run first, so two timers do not tick the same animator. The default
        // sprite this puts back is replaced by frame 0 below when there are frames.
        Stop();
        _frameMax = static_cast<int>(_sprites.size()) - 1;
        ShowFrame(0);
        _state = State::Playing;
        engine::Ref<FrameAnimator> self = this;
        _timerDisposable.Reset(engine::EveryUpdate()
                                   .Subscribe([self](int64_t) {
                                       // A delay of zero or less must not reach Tick, whose loop
                                       // subtracts the delay until the elapsed time falls below it
                                       // and so would not end. Such an animator stays on its first
                                       // frame.
                                       if (self && self->_delayPerFrame > 0)
                                           self->Tick(engine::Time::deltaTime() * self->_speedMultiplier);
                                   })
                                   .AddTo(this));
    }

    void Stop() {
        _timerDisposable.Dispose();
        _state = State::None;
        // Without a default sprite the last shown frame stays on the renderer.
        if (_defaultSprite && _renderer) {
            _renderer->SetSprite(_defaultSprite);
            // Undoes the hiding that ShowFrame does for a missing frame.
            if constexpr (std::is_same_v<TRenderer, engine::Image>) _renderer->SetEnabled(true);
        }
    }

    void SetSprites(const SpriteList& sprites) {
        _sprites = sprites;
        // Gives -1 for an empty list; ShowNextFrame and Tick return on an empty list before they
        // read it.
        _frameMax = static_cast<int>(_sprites.size()) - 1;
        ShowFrame(0);
    }

    void SetSpeed(float speedMultiplier) { _speedMultiplier = std::max(0.f, speedMultiplier); }

    void ShowNextFrame() {
        if (_sprites.empty()) return;
        ShowFrame(_currentFrame + 1 > _frameMax ? 0 : _currentFrame + 1);
    }

    engine::Observable<engine::Unit> OnFinish() const { return _onFinish.AsObservable(); }
    engine::Observable<engine::Unit> OnLoop() const { return _onLoop.AsObservable(); }

    // Template settings.
    void SetRenderer(TRenderer* renderer) { _renderer = renderer; }
    TRenderer* renderer() const { return _renderer.get(); }
    void SetDelayPerFrame(float delay) { _delayPerFrame = delay; }
    void SetDelayPerRepeat(float delay) { _delayPerRepeat = delay; }
    void SetPlayOnEnable(bool on) { _playOnEnable = on; }
    void SetDefaultSprite(std::shared_ptr<const engine::Sprite> s) { _defaultSprite = std::move(s); }

    State state() const { return _state; }
    int currentFrame() const { return _currentFrame; }
    float speed() const { return _speedMultiplier; }
    const SpriteList& sprites() const { return _sprites; }

protected:
    void Awake() override {
        if (!_renderer) _renderer = GetComponent<TRenderer>();
        // Unless a default was set before, Stop goes back to the picture the renderer has at this
        // moment.
        if (_renderer && !_defaultSprite) _defaultSprite = _renderer->sprite();
    }
    void OnEnable() override {
        if (_playOnEnable) Play();
    }

private:
    void ShowFrame(int index) {
        if (_sprites.empty()) return;
        // Moves on even without a renderer, so OnFinish and OnLoop keep their timing.
        _currentFrame = index;
        if (!_renderer) return;
        const auto& sprite = _sprites[static_cast<size_t>(index)];
        _renderer->SetSprite(sprite);
        // A UI image without a sprite would draw a plain box: a missing frame shows nothing.
        if constexpr (std::is_same_v<TRenderer, engine::Image>) _renderer->SetEnabled(sprite != nullptr);
    }

    void Tick(float dt) {
        if (_sprites.empty()) return;
        if (_state == State::Playing) {
            _elapsedTime += dt;
            // Time left over after the last frame still counts: the state may change mid-loop.
            while (_elapsedTime >= _delayPerFrame) {
                _elapsedTime -= _delayPerFrame;
                ShowNextFrame();
                // With four frames of 0.5 s, frame 3 appears after 1.5 s and OnFinish fires then,
                // not at 2.0 s. The frame's own 0.5 s is spent after the pause, before the wrap to
                // frame 0.
                if (_currentFrame >= _frameMax) {
                    _state = State::Waiting;
                    engine::Ref<FrameAnimator> self = this;
                    _onFinish.OnNext();
                    // A subscriber may have destroyed this component or called Stop. The reference
                    // is tested first, since the members cannot be read once the component is
                    // gone.
                    if (!self || _state == State::None) return;
                }
            }
        } else if (_state == State::Waiting) {
            _elapsedTime += dt;
            if (_elapsedTime >= _delayPerRepeat) {
                // Time beyond the pause is dropped, so the new cycle counts from zero.
                _elapsedTime = 0;
                _state = State::Playing;
                _onLoop.OnNext();
            }
        }
    }

    engine::Ref<TRenderer> _renderer;
    SpriteList _sprites;
    float _delayPerFrame = 0.5f;
    float _delayPerRepeat = 0;
    bool _playOnEnable = false;
    float _speedMultiplier = 1;
    float _elapsedTime = 0;
    int _currentFrame = 0;
    int _frameMax = 0;
    State _state = State::None;
    std::shared_ptr<const engine::Sprite> _defaultSprite;
    OwnedSubscription _timerDisposable;
    engine::Subject<engine::Unit> _onFinish;
    engine::Subject<engine::Unit> _onLoop;
};

} // namespace Korvane::Scripts::Utility
