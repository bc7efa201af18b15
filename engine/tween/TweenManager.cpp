#include "engine/tween/TweenManager.h"

#include <exception>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

TweenManager::TweenManager() : _engine(Engine::Current()) {
  _hook = _engine.AddPhaseHook(FramePhase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
  _engine.RemovePhaseHook(_hook);
  // The run is over: tweens go without callbacks (what they would call into is being torn down).
  // Their link hooks hold weak pointers, so objects that outlive the run find nothing to kill.
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
  if (tween) _tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
  const double scaled = _engine.deltaTime();
  const double unscaled = _engine.unscaledDeltaTime();
  const std::size_t count = _tweens.size();
  // One pass steps the tweens and drops the dead and those a sequence took over. Tweens made during
  // the pass sit past `count` and wait for the next frame.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    detail::TweenCore* t = _tweens[i].get();
    if (t->IsUpdatable()) {
      try {
        t->Update(t->ignoresTimeScale() ? unscaled : scaled);
      } catch (...) {
        ReportError(std::current_exception(), "tween");
        t->KillFromInside();
      }
    }
    if (t->IsActive() && !t->IsNested()) {
      if (kept != i) _tweens[kept] = std::move(_tweens[i]);
      ++kept;
    } else {
      _released.push_back(std::move(_tweens[i]));
    }
  }
  for (std::size_t i = count; i < _tweens.size(); ++i) _tweens[kept++] = std::move(_tweens[i]);
  _tweens.resize(kept);
  // Destructors run once the list is whole again: they may release callbacks that make tweens.
  _released.clear();
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::TopLevel(const void* target, bool any) const {
  std::vector<std::shared_ptr<detail::TweenCore>> found;
  for (const auto& t : _tweens)  // mid-update, slots already passed over may be empty
    if (t && t->IsActive() && !t->IsNested() && (any || t->target() == target)) found.push_back(t);
  return found;
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  for (auto& t : TopLevel(target, false)) {
    if (!t->IsActive()) continue;  // an earlier kill's callback took it
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  for (auto& t : TopLevel(nullptr, true)) {
    if (!t->IsActive()) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

std::size_t TweenManager::Count() const {
  std::size_t n = 0;
  for (const auto& t : _tweens)
    if (t && t->IsActive() && !t->IsNested()) ++n;
  return n;
}

}  // namespace engine
