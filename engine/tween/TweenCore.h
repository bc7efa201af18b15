#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {
class TweenManager;
namespace detail {

class SequenceCore;

// Timing, loops, callbacks and lifetime shared by every tween kind and by sequences. The manager or
// a parent sequence owns it; handles see it through a weak pointer, so a dead tween is never touched.
//
// Positions: the delay runs first; then the "full position" runs from 0 to duration x loops. Each
// update moves the full position and renders it; the kinds only say what a position looks like.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  using Callback = std::function<void()>;

  explicit TweenCore(double duration) : _duration(duration > 0 ? duration : 0) {}
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  // ---- settings (meant for before the tween starts; loops and delay are fixed from then on) ----
  void SetEase(Ease ease, float overshootOrAmplitude, float period);
  void SetCustomEase(std::function<float(float)> curve) { _customEase = std::move(curve); }
  void SetLoops(int loops, LoopType type);
  void SetDelay(float seconds);
  void SetIgnoreTimeScale(bool ignore) { _unscaled = ignore; }
  void SetLink(Object* obj);
  void SetTarget(const void* target) { _target = target; }
  void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
  virtual void SetRelative(bool /*relative*/) {}
  virtual void From(bool /*relative*/) {}
  void SetOnStart(Callback fn) { _onStart = std::move(fn); }
  void SetOnUpdate(Callback fn) { _onUpdate = std::move(fn); }
  void SetOnComplete(Callback fn) { _onComplete = std::move(fn); }
  void SetOnKill(Callback fn) { _onKill = std::move(fn); }

  // ---- control (ignored on a tween inside a sequence: the sequence drives it) ----
  void Kill(bool complete);
  // Jumps to the end, running the callbacks; ignored for endless loops.
  void Complete();
  void Pause();
  void Play();
  void Restart();
  void Goto(double position, bool andPlay);

  // ---- state ----
  bool IsActive() const { return _active; }
  bool IsPlaying() const;
  bool IsComplete() const { return _complete; }
  double Elapsed(bool includeLoops) const;
  double Duration(bool includeLoops) const;
  const void* target() const { return _target; }
  bool ignoresTimeScale() const { return _unscaled; }
  bool IsNested() const { return _parent != nullptr; }
  // What the manager steps each frame.
  bool IsUpdatable() const { return _active && _playing && !_complete && !_parent; }

  // One frame of `dt` seconds.
  void Update(double dt);
  // The target or the linked object is gone. A tween inside a sequence takes the whole sequence down.
  void KillFromInside();

  // Runs once, when the tween completes or dies, whichever comes first. Awaiting builds on this.
  uint64_t AddEndListener(Callback fn);
  void RemoveEndListener(uint64_t id);

 protected:
  // Captures start values at the first update; false when the target is already gone.
  virtual bool Startup() { return true; }
  // Shows position `local` (0..duration, already mirrored on the way back of a yoyo) of cycle `loop`.
  // `atEnd` tells a zero-length tween whether it stands at its end or its start.
  virtual void Render(int64_t loop, double local, bool atEnd) = 0;
  // Between two cycles of a Restart loop.
  virtual void OnLoopRestart() {}
  // Back at the very start, with nothing of it done yet (a sequence resets its callbacks too).
  virtual void RenderRewound() { Render(0, 0, false); }
  // Just before OnComplete.
  virtual void OnReachedEnd() {}
  // Inside Kill, before OnKill.
  virtual void OnKilled() {}

  float Eased(float t) const;
  void Invoke(const Callback& fn);
  double TotalDuration() const;
  // Counts every move and rewind: code that called out can tell whether a callback moved the tween
  // meanwhile, and must then leave the rest to that newer move.
  uint64_t moveSerial() const { return _moveSerial; }

  double _duration;
  bool _initialized = false;  // Startup ran
  bool _active = true;        // not killed
  LoopType _loopType = LoopType::Restart;

 private:
  friend class SequenceCore;
  friend class engine::TweenManager;

  void MoveTo(double position);
  void RenderTo(double position, bool atEnd);
  void ReachEnd();
  void Rewind();
  void DoKill();
  void Unlink();
  void NotifyEnd();
  TweenCore* Root();
  int64_t LoopOf(double position) const;
  int64_t LoopNear(double position) const;  // LoopOf, cheap while the position stays in the current cycle
  double LocalOf(int64_t loop, double position) const;

  int _loops = 1;  // -1: endless
  float _delay = 0;
  double _elapsedDelay = 0;
  double _fullPosition = 0;
  int64_t _loopIndex = 0;  // the cycle _fullPosition lies in
  uint64_t _moveSerial = 0;
  int _moveDepth = 0;  // moves of this tween under way, one inside another's callbacks
  Ease _ease = kDefaultEase;
  float _overshoot = kDefaultOvershoot;
  float _period = 0;
  std::function<float(float)> _customEase;
  bool _unscaled = false;
  bool _autoKill = true;
  bool _playing = true;
  bool _complete = false;
  bool _started = false;  // OnStart ran
  bool _delayComplete = false;
  bool _completing = false;        // inside Complete
  bool _killWhenComplete = false;  // Kill(true) came from inside Complete
  const void* _target = nullptr;
  TweenCore* _parent = nullptr;  // the sequence that owns this one
  Ref<Object> _link;
  uint64_t _linkHook = 0;
  Callback _onStart, _onUpdate, _onComplete, _onKill;
  std::vector<std::pair<uint64_t, Callback>> _endListeners;
  uint64_t _nextListener = 1;
};

}  // namespace detail
}  // namespace engine
