#include "engine/tween/TweenCore.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Engine.h"

namespace engine::detail {

namespace {
// Frame times are floats; sixty of them may add up to a hair under a second. A tween that close to
// its end is at its end.
constexpr double kEndEpsilon = 1e-5;
}  // namespace

void TweenCore::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  _ease = ease;
  _overshoot = overshootOrAmplitude;
  _period = period;
  _customEase = nullptr;
}

void TweenCore::SetLoops(int loops, LoopType type) {
  if (_initialized || _parent) return;  // a placed tween's time on the timeline is fixed
  _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  _loopType = type;
}

void TweenCore::SetDelay(float seconds) {
  if (_initialized || _parent) return;
  _delay = seconds > 0 ? seconds : 0;
}

void TweenCore::SetLink(Object* obj) {
  if (!_active) return;
  Unlink();
  if (!obj) return;
  _link = obj;
  std::weak_ptr<TweenCore> weak = weak_from_this();
  // Runs at once when the object is already on its way out.
  uint64_t id = obj->AddOnDestroy(Object::LifetimeKind::Tween, [weak] {
    if (auto t = weak.lock()) t->KillFromInside();
  });
  if (_active) _linkHook = id;
}

void TweenCore::Unlink() {
  if (_linkHook != 0) {
    if (Object* o = _link.get()) o->RemoveOnDestroy(_linkHook);
    _linkHook = 0;
  }
  _link = nullptr;
}

bool TweenCore::IsPlaying() const {
  if (!_active || _complete) return false;
  const TweenCore* root = this;
  while (root->_parent) root = root->_parent;
  return root->_playing && !root->_complete;
}

double TweenCore::TotalDuration() const {
  return _loops < 0 ? std::numeric_limits<double>::infinity() : _duration * _loops;
}

double TweenCore::Elapsed(bool includeLoops) const {
  if (includeLoops || _duration <= 0) return _fullPosition;
  return _fullPosition - static_cast<double>(LoopOf(_fullPosition)) * _duration;
}

double TweenCore::Duration(bool includeLoops) const { return includeLoops ? TotalDuration() : _duration; }

float TweenCore::Eased(float t) const {
  if (_customEase) return _customEase(t);
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return EvaluateEase(_ease, t, _overshoot, _period);
}

void TweenCore::Invoke(const Callback& fn) {
  try {
    fn();
  } catch (...) {
    ReportError(std::current_exception(), "tween callback");
  }
}

// ---- control ----

void TweenCore::Kill(bool complete) {
  if (!_active || _parent) return;
  if (complete && _completing) {
    _killWhenComplete = true;  // asked from inside that very completion: kill once it is through
    return;
  }
  if (complete) Complete();
  DoKill();
}

void TweenCore::Complete() {
  // A Complete from the callbacks of a completion under way (an OnUpdate that completes its tween
  // sees the end update too) is that same completion.
  if (!_active || _parent || _loops < 0 || _complete || _completing) return;
  _delayComplete = true;
  {
    struct Completing {
      bool& flag;
      explicit Completing(bool& f) : flag(f) { flag = true; }
      ~Completing() { flag = false; }
    } completing(_completing);
    MoveTo(TotalDuration());
  }
  if (_killWhenComplete) {
    _killWhenComplete = false;
    DoKill();
  }
}

void TweenCore::Pause() {
  if (_active && !_parent) _playing = false;
}

void TweenCore::Play() {
  if (_active && !_parent) _playing = true;
}

void TweenCore::Restart() {
  if (!_active || _parent) return;
  Rewind();
  _elapsedDelay = 0;
  _delayComplete = false;
  _playing = true;
}

void TweenCore::Goto(double position, bool andPlay) {
  if (!_active || _parent) return;
  _delayComplete = true;
  _elapsedDelay = _delay;
  MoveTo(position);
  if (_active && !_complete) _playing = andPlay;
}

void TweenCore::KillFromInside() {
  TweenCore* root = Root();
  if (root != this) {
    // Keep the root alive while its children die, whoever else lets go of it meanwhile.
    auto keep = root->shared_from_this();
    keep->DoKill();
    return;
  }
  DoKill();
}

TweenCore* TweenCore::Root() {
  TweenCore* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

uint64_t TweenCore::AddEndListener(Callback fn) {
  uint64_t id = _nextListener++;
  _endListeners.emplace_back(id, std::move(fn));
  return id;
}

void TweenCore::RemoveEndListener(uint64_t id) {
  for (auto it = _endListeners.begin(); it != _endListeners.end(); ++it)
    if (it->first == id) {
      _endListeners.erase(it);
      return;
    }
}

void TweenCore::NotifyEnd() {
  if (_endListeners.empty()) return;
  auto listeners = std::move(_endListeners);
  _endListeners.clear();
  for (auto& [id, fn] : listeners) Invoke(fn);
}

void TweenCore::DoKill() {
  if (!_active) return;
  _active = false;
  _playing = false;
  Unlink();
  OnKilled();
  if (_onKill) {
    Callback fn = std::move(_onKill);
    _onKill = nullptr;
    Invoke(fn);
  }
  NotifyEnd();
}

// ---- stepping ----

void TweenCore::Update(double dt) {
  if (!_delayComplete) {
    _elapsedDelay += dt;
    if (_elapsedDelay < _delay) return;
    dt = _elapsedDelay - _delay;
    _elapsedDelay = _delay;
    _delayComplete = true;
  }
  MoveTo(_fullPosition + dt);
}

void TweenCore::MoveTo(double position) {
  // A callback may move its own tween (Complete or Goto from OnUpdate, KillAll(true) from a setter).
  // That inner move takes over and this one stops; a move inside that one again is dropped, so a
  // callback that does it on every update cannot recurse without end.
  if (_moveDepth >= 2) return;
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(_moveDepth);
  const uint64_t serial = ++_moveSerial;
  auto overtaken = [this, serial] { return !_active || _moveSerial != serial; };

  if (!_initialized) {
    _initialized = true;
    if (!Startup()) {
      KillFromInside();
      return;
    }
  }
  if (!_started) {
    _started = true;
    if (_onStart) {
      Callback fn = std::move(_onStart);
      _onStart = nullptr;
      Invoke(fn);
      if (overtaken()) return;
    }
  }
  bool atEnd = false;
  if (!(position > 0)) position = 0;
  if (_loops >= 0) {
    const double total = TotalDuration();
    if (position >= total - kEndEpsilon) {
      position = total;
      atEnd = true;
    }
  }
  if (!atEnd) _complete = false;
  RenderTo(position, atEnd);
  if (overtaken()) return;
  if (_onUpdate) {
    Invoke(_onUpdate);
    if (overtaken()) return;
  }
  if (atEnd && !_complete) ReachEnd();
}

void TweenCore::RenderTo(double position, bool atEnd) {
  if (_duration <= 0) {
    _fullPosition = 0;
    Render(0, 0, atEnd);
    return;
  }
  const int64_t fromLoop = _loopIndex;
  const int64_t toLoop = LoopNear(position);
  if (toLoop > fromLoop) {
    // Finish the cycle we were in before starting the next, so sequences run their tail.
    const uint64_t serial = _moveSerial;
    Render(fromLoop, LocalOf(fromLoop, static_cast<double>(fromLoop + 1) * _duration), false);
    if (!_active || _moveSerial != serial) return;
    if (_loopType != LoopType::Yoyo) {
      OnLoopRestart();
      if (!_active || _moveSerial != serial) return;
    }
  }
  _fullPosition = position;
  _loopIndex = toLoop;
  Render(toLoop, LocalOf(toLoop, position), atEnd);
}

void TweenCore::ReachEnd() {
  _complete = true;
  OnReachedEnd();
  if (!_active) return;
  if (_onComplete) {
    Callback fn = _onComplete;  // the callback may replace itself
    Invoke(fn);
    if (!_active) return;
  }
  NotifyEnd();
  if (_autoKill && !_parent && _active) DoKill();
}

void TweenCore::Rewind() {
  ++_moveSerial;
  _fullPosition = 0;
  _loopIndex = 0;
  _complete = false;
  if (_initialized) RenderRewound();
}

int64_t TweenCore::LoopOf(double position) const {
  if (_duration <= 0) return 0;
  if (_loops >= 0 && position >= TotalDuration()) return _loops - 1;
  return static_cast<int64_t>(std::floor(position / _duration));
}

int64_t TweenCore::LoopNear(double position) const {
  const double start = static_cast<double>(_loopIndex) * _duration;
  if (position >= start && position < start + _duration) return _loopIndex;
  return LoopOf(position);
}

double TweenCore::LocalOf(int64_t loop, double position) const {
  double local = position - static_cast<double>(loop) * _duration;
  if (local < 0) local = 0;
  if (local > _duration) local = _duration;
  if (_loopType == LoopType::Yoyo && (loop & 1)) local = _duration - local;
  return local;
}

}  // namespace engine::detail
