#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

namespace engine {

// The parts of a frame that other runtime folders plug into, in frame order.
enum class FramePhase { Input = 0, Scheduler, Tweens, Triggers, Render, Count };

// Per-run state owned by an engine (a scheduler, the asset cache, a device service...).
class EngineService {
 public:
  virtual ~EngineService() = default;
};

// One run of the game: objects, scenes, time and the frame loop. Everything global hangs off the
// current engine, so a test that makes a new one starts clean.
//
// Frame order (Step):
//  1. time; 2. platform events (pause/resume, quit); 3. input hooks; 4. scene loads/unloads,
//  pending Awake/Start, then Update; 5. scheduler hooks; 6. tween hooks; 7. trigger hooks;
//  8. LateUpdate, deferred destroys, render hooks.
class Engine {
 public:
  explicit Engine(std::shared_ptr<IClock> clock = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  void Step(double dt);

  // ---- time ----
  float deltaTime() const { return _deltaTime; }
  float unscaledDeltaTime() const { return _unscaledDeltaTime; }
  double time() const { return _time; }
  double unscaledTime() const { return _unscaledTime; }
  float timeScale() const { return _timeScale; }
  void SetTimeScale(float s) { _timeScale = s < 0 ? 0 : s; }
  int frameCount() const { return _frameCount; }
  int targetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  bool inFrame() const { return _inFrame; }
  IClock& clock() const { return *_clock; }
  void SetClock(std::shared_ptr<IClock> c);

  // ---- platform events ----
  void QueueApplicationPause(bool paused) { _pendingPause.push_back(paused); }
  bool isPaused() const { return _paused; }
  void Quit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }

  // ---- errors ----
  using ErrorHook = std::function<void(std::exception_ptr, std::string_view context)>;
  // Where exceptions that escape game code go (forgotten tasks, hooks, callbacks). Default: stderr.
  void SetErrorHook(ErrorHook hook) { _errorHook = std::move(hook); }
  void ReportError(std::exception_ptr e, std::string_view context);

  // ---- services ----
  template <class T>
  T& Service();
  template <class T>
  T* TryService() const;
  template <class T>
  T& SetService(std::unique_ptr<T> service);

  // ---- frame hooks ----
  int AddPhaseHook(FramePhase phase, std::function<void()> fn);
  void RemovePhaseHook(int id);

  SceneManager& scenes() { return *_scenes; }
  TemplateRegistry& templates() { return _templates; }

  // ---- used by GameObject/Component ----
  // Puts an enabled component on the list of every hook it has work in; takes it off all of them.
  void RegisterEnabled(Component* c);
  void UnregisterEnabled(Component* c);
  void LeavePhaseList(Component* c, ComponentPhase phase);
  void QueueStart(Component* c);
  void QueueDestroy(Object* obj);
  void DeliverApplicationPause(bool paused);

 private:
  static std::size_t NextServiceId();
  template <class T>
  static std::size_t ServiceId() {
    static const std::size_t id = NextServiceId();
    return id;
  }
  EngineService*& Slot(std::size_t id);
  void RunHooks(FramePhase phase);
  struct PhaseList;
  void RunStarts();
  void RunUpdates(ComponentPhase phase);
  template <class Call>
  void WalkPhase(ComponentPhase phase, bool startedOnly, const char* context, Call call);
  void RunDeferredDestroys();
  void Compact(PhaseList& list, int phase);

  std::shared_ptr<IClock> _clock;
  float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1;
  double _time = 0, _unscaledTime = 0;
  int _frameCount = 0;
  int _targetFrameRate = 60;
  bool _inFrame = false;
  bool _paused = false;
  bool _quitRequested = false;
  std::vector<bool> _pendingPause;
  ErrorHook _errorHook;

  std::vector<EngineService*> _serviceSlots;
  std::vector<std::unique_ptr<EngineService>> _services;  // in creation order, destroyed in reverse

  struct Hook {
    int id;
    std::function<void()> fn;
  };
  std::vector<Hook> _hooks[static_cast<int>(FramePhase::Count)];
  int _nextHookId = 1;

  // Per hook, the enabled components that do work in it, in the order they were enabled. A frame
  // walks only these, so components without the hook cost nothing. Leaving nulls the slot (safe
  // while a pass walks the list); joining appends (the pass under way does not reach it).
  struct PhaseList {
    std::vector<Component*> items;
    std::size_t holes = 0;
    int walking = 0;  // passes under way: the list is compacted only outside them
  };
  PhaseList _phaseLists[kComponentPhases];
  std::vector<std::pair<std::shared_ptr<ObjectHandle>, Component*>> _startQueue;
  std::vector<std::shared_ptr<ObjectHandle>> _destroyQueue;

  std::unique_ptr<SceneManager> _scenes;
  TemplateRegistry _templates;
  Engine* _previous = nullptr;
};

// Reports to the current engine's error hook; to stderr when no engine runs.
void ReportError(std::exception_ptr e, std::string_view context);

// Static time accessors over the current engine.
struct Time {
  static float deltaTime() { return Engine::Current().deltaTime(); }
  static float unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
  static double time() { return Engine::Current().time(); }
  static double unscaledTime() { return Engine::Current().unscaledTime(); }
  static float timeScale() { return Engine::Current().timeScale(); }
  static void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
  static int frameCount() { return Engine::Current().frameCount(); }
};

template <class T>
T& Engine::Service() {
  static_assert(std::is_base_of_v<EngineService, T>, "a service derives from EngineService");
  if (!Slot(ServiceId<T>())) {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
      throw std::logic_error(std::string("no service installed for ") + typeid(T).name());
    } else {
      // A constructor may ask for other services, which can move the slots: look ours up after.
      auto s = std::make_unique<T>();
      EngineService* made = s.get();
      _services.push_back(std::move(s));
      Slot(ServiceId<T>()) = made;
    }
  }
  return *static_cast<T*>(Slot(ServiceId<T>()));
}

template <class T>
T* Engine::TryService() const {
  std::size_t id = ServiceId<T>();
  return id < _serviceSlots.size() ? static_cast<T*>(_serviceSlots[id]) : nullptr;
}

template <class T>
T& Engine::SetService(std::unique_ptr<T> service) {
  EngineService*& slot = Slot(ServiceId<T>());
  T* raw = service.get();
  if (slot) {
    for (auto it = _services.begin(); it != _services.end(); ++it)
      if (it->get() == slot) {
        _services.erase(it);
        break;
      }
  }
  slot = raw;
  _services.push_back(std::move(service));
  return *raw;
}

}  // namespace engine
