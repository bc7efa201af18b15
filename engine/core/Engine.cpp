/*
 * Runs one game instance: Step advances time, delivers queued pause changes, runs the phase hooks,
 * starts and updates components, then performs deferred destroys before the render hooks. The
 * file-level g_current pointer names the engine that global lookups reach, and construction, Step
 * and destruction all move it. Game code may change the lists while they are being walked, so
 * removal only blanks an entry and the list is tidied after the pass. Exceptions from hooks, Start
 * and the phase callbacks are caught one call at a time and sent to ReportError, so one failure
 * does not stop the rest.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <typeinfo>

namespace engine {

namespace {
Engine* g_current = nullptr;

std::string Describe(std::exception_ptr e) {
  // An exception_ptr can't be inspected directly, so it is rethrown here and the catch clauses
  // sort out its type.
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return std::string(typeid(ex).name()) + ": " + ex.what();
  } catch (...) {
    return "unknown exception";
  }
  return "no exception";
}

void PrintError(std::exception_ptr e, std::string_view context) {
  std::fprintf(stderr, "[marquet] error in %.*s: %s\n", static_cast<int>(context.size()), context.data(),
               Describe(e).c_str());
}
}  // namespace

Engine::Engine(std::shared_ptr<IClock> clock) : _clock(clock ? std::move(clock) : std::make_shared<SystemClock>()) {
  _previous = g_current;
  g_current = this;
  // Built only after g_current is set, so code run by the constructor already finds this engine
  // through Current().
  _scenes.reset(new SceneManager(*this));
}

Engine::~Engine() {
  Engine* prev = g_current;
  g_current = this;  // objects tearing down look the engine up
  _scenes->DestroyAll();
  _destroyQueue.clear();
  _startQueue.clear();
  _templates.Clear();
  // Newest first: a service that requested another in its constructor was stored after it, so it
  // goes before its dependency. The slot is nulled before the object dies, so lookups during its
  // destructor don't return it.
  while (!_services.empty()) {
    auto s = std::move(_services.back());
    _services.pop_back();
    for (auto& slot : _serviceSlots)
      if (slot == s.get()) slot = nullptr;
    s.reset();
  }
  _scenes.reset();
  g_current = prev == this ? _previous : prev;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::SetClock(std::shared_ptr<IClock> c) {
  // Null is ignored, which keeps _clock non-null for clock() to dereference.
  if (c) _clock = std::move(c);
}

void Engine::ReportError(std::exception_ptr e, std::string_view context) {
  if (_errorHook) {
    try {
      _errorHook(e, context);
      return;
    } catch (...) {
    }
  }
  PrintError(e, context);
}

void ReportError(std::exception_ptr e, std::string_view context) {
  if (g_current) g_current->ReportError(e, context);
  else PrintError(e, context);
}

std::size_t Engine::NextServiceId() {
  // The counter is shared by all engines, so a service type has the same slot index in each of
  // them.
  static std::atomic<std::size_t> next{0};
  return next++;
}

EngineService*& Engine::Slot(std::size_t id) {
  // Growing can move the vector, so a returned reference must not be kept across another Slot
  // call.
  if (id >= _serviceSlots.size()) _serviceSlots.resize(id + 1, nullptr);
  return _serviceSlots[id];
}

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> fn) {
  int id = _nextHookId++;
  _hooks[static_cast<int>(phase)].push_back({id, std::move(fn)});
  return id;
}

void Engine::RemovePhaseHook(int id) {
  // Only blanks the function; RunHooks erases the entry after its pass, so indices stay valid if a
  // hook removes itself or another.
  for (auto& list : _hooks)
    for (auto& h : list)
      if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(FramePhase phase) {
  auto& list = _hooks[static_cast<int>(phase)];
  // The size is read again each round, so a hook added to this phase by a running hook still runs
  // in the same pass.
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].fn) continue;
    auto fn = list[i].fn;  // a hook may add hooks, moving the vector
    try {
      fn();
    } catch (...) {
      ReportError(std::current_exception(), "frame hook");
    }
  }
  std::erase_if(list, [](const Hook& h) { return !h.fn; });
}

void Engine::RegisterEnabled(Component* c) {
  for (int p = 0; p < kComponentPhases; ++p) {
    if (!c->_hasWork[p] || c->_phaseSlot[p] >= 0) continue;
    auto& items = _phaseLists[p].items;
    c->_phaseSlot[p] = static_cast<int>(items.size());
    items.push_back(c);
  }
}

void Engine::UnregisterEnabled(Component* c) {
  for (int p = 0; p < kComponentPhases; ++p) LeavePhaseList(c, static_cast<ComponentPhase>(p));
}

void Engine::LeavePhaseList(Component* c, ComponentPhase phase) {
  const int p = static_cast<int>(phase);
  const int slot = c->_phaseSlot[p];
  if (slot < 0) return;
  c->_phaseSlot[p] = -1;
  PhaseList& list = _phaseLists[p];
  // The slot must still hold this component before it is blanked, or another component's entry
  // would be lost.
  if (static_cast<size_t>(slot) >= list.items.size() || list.items[static_cast<size_t>(slot)] != c) return;
  list.items[static_cast<size_t>(slot)] = nullptr;
  ++list.holes;
  // Between passes, churn (enable/disable without frames) must not grow the list without end.
  if (list.walking == 0 && list.holes * 2 > list.items.size()) Compact(list, p);
}

void Engine::Compact(PhaseList& list, int phase) {
  size_t w = 0;
  // Packs in place and keeps the enable order; w never passes the read position. Each survivor's
  // stored slot must be rewritten, or a later leave would miss its entry.
  for (Component* c : list.items) {
    if (!c) continue;
    c->_phaseSlot[phase] = static_cast<int>(w);
    list.items[w++] = c;
  }
  list.items.resize(w);
  list.holes = 0;
}

void Engine::QueueStart(Component* c) {
  if (c->_startQueued) return;
  c->_startQueued = true;
  // The handle travels with the raw pointer so RunStarts can tell whether the component still
  // exists before touching it.
  _startQueue.emplace_back(c->Handle(), c);
}

void Engine::QueueDestroy(Object* obj) { _destroyQueue.push_back(obj->Handle()); }

void Engine::RunStarts() {
  for (size_t i = 0; i < _startQueue.size(); ++i) {
    auto [handle, c] = _startQueue[i];
    if (!handle->target) continue;
    // Cleared before the checks below, so a component skipped for being disabled can be queued
    // again later.
    c->_startQueued = false;
    if (c->_started || !c->_enableDelivered) continue;
    // Set before the call, so a Start that throws is not retried and the component still gets its
    // updates.
    c->_started = true;
    try {
      c->Start();
    } catch (...) {
      ReportError(std::current_exception(), "Start");
    }
  }
  _startQueue.clear();
}

template <class Call>
void Engine::WalkPhase(ComponentPhase phase, bool startedOnly, const char* context, Call call) {
  const int p = static_cast<int>(phase);
  PhaseList& list = _phaseLists[p];
  ++list.walking;
  // Components enabled during the pass sit past `n` and wait for the next one.
  const size_t n = list.items.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.items[i];
    if (!c || (startedOnly && !c->_started)) continue;
    try {
      call(c);
    } catch (...) {
      ReportError(std::current_exception(), context);
    }
  }
  if (--list.walking == 0 && list.holes > 0) Compact(list, p);
}

void Engine::RunUpdates(ComponentPhase phase) {
  if (phase == ComponentPhase::LateUpdate) WalkPhase(phase, true, "LateUpdate", [](Component* c) { c->LateUpdate(); });
  else WalkPhase(phase, true, "Update", [](Component* c) { c->Update(); });
}

void Engine::RunDeferredDestroys() {
  while (!_destroyQueue.empty()) {
    // Takes the whole batch out first; destroys queued while it runs land in the fresh queue and
    // the outer loop picks them up.
    auto queue = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& h : queue) {
      Object* o = h->target;
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) go->DestroyNow();
      else if (auto* c = dynamic_cast<Component*>(o); c && c->gameObject()) c->gameObject()->DestroyComponentNow(c);
    }
  }
}

void Engine::DeliverApplicationPause(bool paused) {
  // Set before the callbacks so they read the new state from isPaused(). Components that have not
  // started yet are told too.
  _paused = paused;
  WalkPhase(ComponentPhase::ApplicationPause, false, "OnApplicationPause",
            [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::Step(double dt) {
  g_current = this;
  _inFrame = true;
  if (dt < 0) dt = 0;
  // 1. time
  _unscaledDeltaTime = static_cast<float>(dt);
  // With dt 0.02 and a time scale of 0.5, game time moves by 0.01 while unscaled time moves by
  // 0.02.
  _deltaTime = static_cast<float>(dt * _timeScale);
  _unscaledTime += dt;
  _time += dt * _timeScale;
  ++_frameCount;
  // 2. platform events
  auto pauses = std::move(_pendingPause);
  _pendingPause.clear();
  for (bool p : pauses)
    if (p != _paused) DeliverApplicationPause(p);
  // 3. input
  RunHooks(FramePhase::Input);
  // 4. scene operations, Awake/Start, Update
  _scenes->ProcessPending();
  // Runs after scene operations and before Update, because the update passes skip components that
  // have not started.
  RunStarts();
  RunUpdates(ComponentPhase::Update);
  // 5-7
  RunHooks(FramePhase::Scheduler);
  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::Triggers);
  // 8. late update, destroys, render
  RunUpdates(ComponentPhase::LateUpdate);
  RunDeferredDestroys();
  RunHooks(FramePhase::Render);
  _inFrame = false;
}

}  // namespace engine
