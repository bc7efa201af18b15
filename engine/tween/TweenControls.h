#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// What every tween handle offers. A handle is weak: once its tween has died every call is a no-op
// and the queries read as a dead tween. Setters return the handle itself, so calls chain.
template <class Self>
class TweenControls {
 public:
  // ---- settings: meant for before the first update ----
  Self& SetEase(Ease ease) { return Set([&](detail::TweenCore& t) { t.SetEase(ease, kDefaultOvershoot, 0); }); }
  // Overshoot for Back; amplitude for Elastic.
  Self& SetEase(Ease ease, float overshootOrAmplitude) {
    return Set([&](detail::TweenCore& t) { t.SetEase(ease, overshootOrAmplitude, 0); });
  }
  Self& SetEase(Ease ease, float amplitude, float period) {
    return Set([&](detail::TweenCore& t) { t.SetEase(ease, amplitude, period); });
  }
  // A curve of its own: progress 0..1 in, eased progress out.
  Self& SetEase(std::function<float(float)> curve) {
    return Set([&](detail::TweenCore& t) { t.SetCustomEase(std::move(curve)); });
  }
  // -1 loops for ever. Inside a sequence an endless tween plays once.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](detail::TweenCore& t) { t.SetLoops(loops, type); });
  }
  Self& SetDelay(float seconds) { return Set([&](detail::TweenCore& t) { t.SetDelay(seconds); }); }
  // True: runs on unscaled time, so a time scale of 0 does not stop it.
  Self& SetUpdate(bool ignoreTimeScale) {
    return Set([&](detail::TweenCore& t) { t.SetIgnoreTimeScale(ignoreTimeScale); });
  }
  // Killed the moment `obj`'s destruction begins.
  Self& SetLink(Object* obj) { return Set([&](detail::TweenCore& t) { t.SetLink(obj); }); }
  // What Tweens::Kill(target) finds it by. Tweens of a transform start with that transform.
  Self& SetTarget(const void* target) { return Set([&](detail::TweenCore& t) { t.SetTarget(target); }); }
  // False keeps the tween after it completes, to be restarted or sent elsewhere with Goto.
  Self& SetAutoKill(bool autoKill = true) { return Set([&](detail::TweenCore& t) { t.SetAutoKill(autoKill); }); }
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true) { return Set([&](detail::TweenCore& t) { t.SetRelative(relative); }); }
  // Plays from the given value to the current one; the target jumps to the given value at once.
  Self& From(bool relative = false) { return Set([&](detail::TweenCore& t) { t.From(relative); }); }

  Self& OnStart(std::function<void()> fn) { return Set([&](detail::TweenCore& t) { t.SetOnStart(std::move(fn)); }); }
  Self& OnUpdate(std::function<void()> fn) { return Set([&](detail::TweenCore& t) { t.SetOnUpdate(std::move(fn)); }); }
  Self& OnComplete(std::function<void()> fn) {
    return Set([&](detail::TweenCore& t) { t.SetOnComplete(std::move(fn)); });
  }
  // Runs when the tween dies, whatever the cause (also after completing, unless auto-kill is off).
  Self& OnKill(std::function<void()> fn) { return Set([&](detail::TweenCore& t) { t.SetOnKill(std::move(fn)); }); }

  // ---- control: ignored on a tween inside a sequence ----
  // Ends the tween where it is, or first jumps it to its end (runs OnComplete) when `complete`.
  void Kill(bool complete = false) const {
    if (auto t = _core.lock()) t->Kill(complete);
  }
  // Jumps to the end now, running OnComplete. An endless loop has no end: Complete ignores it.
  void Complete() const {
    if (auto t = _core.lock()) t->Complete();
  }
  Self& Pause() { return Set([](detail::TweenCore& t) { t.Pause(); }); }
  Self& Play() { return Set([](detail::TweenCore& t) { t.Play(); }); }
  Self& Restart() { return Set([](detail::TweenCore& t) { t.Restart(); }); }
  // `position` counts loops too (2.5 is the middle of the third cycle of a 1 s tween).
  Self& Goto(float position, bool andPlay = false) {
    return Set([&](detail::TweenCore& t) { t.Goto(position, andPlay); });
  }

  // ---- state ----
  bool IsActive() const {
    auto t = _core.lock();
    return t && t->IsActive();
  }
  bool IsPlaying() const {
    auto t = _core.lock();
    return t && t->IsPlaying();
  }
  bool IsComplete() const {
    auto t = _core.lock();
    return t && t->IsActive() && t->IsComplete();
  }
  // Seconds played, delay left out.
  float Elapsed(bool includeLoops = true) const {
    auto t = _core.lock();
    return t && t->IsActive() ? static_cast<float>(t->Elapsed(includeLoops)) : 0.f;
  }
  // One cycle, or all of them (infinity for endless loops); the delay left out.
  float Duration(bool includeLoops = true) const {
    auto t = _core.lock();
    return t && t->IsActive() ? static_cast<float>(t->Duration(includeLoops)) : 0.f;
  }

  // The tween itself, for the runtime's own helpers; null once it is gone.
  std::shared_ptr<detail::TweenCore> Lock() const { return _core.lock(); }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}
  // A component copied by Instantiate does not take over the original's tweens: its handles start
  // empty, so the copy cannot kill or complete what the original is playing.
  TweenControls(const TweenControls& other)
      : _core(detail::CloneContext::Active() ? std::weak_ptr<detail::TweenCore>() : other._core) {}
  TweenControls& operator=(const TweenControls&) = default;

  template <class Fn>
  Self& Set(Fn&& fn) {
    if (auto t = _core.lock(); t && t->IsActive()) fn(*t);
    return static_cast<Self&>(*this);
  }

  std::weak_ptr<detail::TweenCore> _core;
};

}  // namespace engine
