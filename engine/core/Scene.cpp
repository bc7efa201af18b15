/*
 * Keeps the scenes of a run and carries out loads and unloads. Requests are only queued, and
 * ProcessPending later works through them in order, completing each operation with or without an
 * error text. An empty "Untitled" scene stands in when nothing else is loaded, so there is an
 * active scene until DestroyAll. The don't-destroy-on-load scene is held apart from the others,
 * which is why single-mode loads leave it alone.
 */
#include "engine/core/Scene.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder>& GlobalBuilders() {
  // A function-local static is built on first use, so registrations made during static
  // initialization find it ready.
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}
}  // namespace

// The pointers are a snapshot; the scene keeps ownership.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(_roots.size());
  for (auto& r : _roots) out.push_back(r.get());
  return out;
}

SceneManager::SceneManager(Engine& engine) : _engine(engine) {
  // The runtime starts with an empty scene so objects always have somewhere to live.
  _untitled = CreateScene("Untitled");
  _untitled->_loaded = true;
  _active = _untitled;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterGlobal(const std::string& name, Builder builder) { GlobalBuilders()[name] = std::move(builder); }

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const {
  return _builders.count(name) || GlobalBuilders().count(name);
}

// The scene starts unloaded, hidden from lookups until the caller sets _loaded. The returned
// pointer stays valid as the list grows, because the list holds owning pointers.
Scene* SceneManager::CreateScene(const std::string& name) {
  auto s = std::make_unique<Scene>();
  s->_name = name;
  s->_handle = _nextHandle++;
  Scene* raw = s.get();
  _scenes.push_back(std::move(s));
  return raw;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  _pending.push_back({true, name, nullptr, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  auto op = std::make_shared<AsyncOperation>();
  if (!scene || !scene->_loaded || scene->_unloading || scene == _ddol.get()) {
    // A refused request is queued with a null scene, so its failure also arrives through
    // ProcessPending rather than during this call.
    _pending.push_back({false, scene ? scene->_name : std::string(), nullptr, LoadSceneMode::Additive, op});
    return op;
  }
  // Marks the scene as claimed: a second unload request for it takes the branch above and ends
  // with an error.
  scene->_unloading = true;
  _pending.push_back({false, scene->_name, scene, LoadSceneMode::Additive, op});
  return op;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : _scenes)
    if (s->_loaded) out.push_back(s.get());
  return out;
}

std::vector<Scene*> SceneManager::allScenes() const {
  auto out = loadedScenes();
  if (_ddol) out.push_back(_ddol.get());
  return out;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  // With several loaded scenes of one name, the earliest created wins. A scene still being built
  // is not found.
  for (auto& s : _scenes)
    if (s->_loaded && s->_name == name) return s.get();
  return nullptr;
}

Scene* SceneManager::GetActiveScene() const { return _active; }

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->_loaded || scene == _ddol.get()) return false;
  _active = scene;
  return true;
}

Scene* SceneManager::dontDestroyOnLoadScene() {
  if (!_ddol) {
    _ddol = std::make_unique<Scene>();
    _ddol->_name = "DontDestroyOnLoad";
    _ddol->_handle = _nextHandle++;
    _ddol->_loaded = true;
  }
  return _ddol.get();
}

// Destroys the roots from the back, relying on DestroyNow to take each one out of the list, then
// frees the scene and picks a new active one if needed.
void SceneManager::DestroyScene(Scene* scene) {
  scene->_unloading = true;
  while (!scene->_roots.empty()) scene->_roots.back()->DestroyNow();
  scene->_loaded = false;
  for (auto it = _scenes.begin(); it != _scenes.end(); ++it)
    if (it->get() == scene) {
      // This frees the scene; from here on only its address is compared.
      _scenes.erase(it);
      break;
    }
  if (scene == _untitled) _untitled = nullptr;
  if (_active == scene) {
    _active = nullptr;
    for (auto& s : _scenes)
      if (s->_loaded) {
        _active = s.get();
        break;
      }
    if (!_active) {
      _untitled = CreateScene("Untitled");
      _untitled->_loaded = true;
      _active = _untitled;
    }
  }
}

void SceneManager::ProcessPending() {
  // The queue is moved out first, so requests made by builders or callbacks wait for the next call
  // and cannot disturb this loop.
  auto pending = std::move(_pending);
  _pending.clear();
  for (auto& p : pending) {
    if (!p.load) {
      bool known = false;
      for (auto& s : _scenes)
        if (s.get() == p.scene) known = true;
      if (!p.scene || !known) {
        p.op->Complete("no loaded scene named '" + p.name + "'");
        continue;
      }
      DestroyScene(p.scene);
      p.op->Complete();
      continue;
    }
    Builder builder;
    if (auto it = _builders.find(p.name); it != _builders.end()) builder = it->second;
    else if (auto g = GlobalBuilders().find(p.name); g != GlobalBuilders().end()) builder = g->second;
    // Checked before anything is torn down, so an unknown name leaves the current scenes standing
    // even in single mode.
    if (!builder) {
      std::string msg = "scene '" + p.name + "' is not registered";
      ReportError(std::make_exception_ptr(std::runtime_error(msg)), "LoadSceneAsync");
      p.op->Complete(msg);
      continue;
    }
    if (p.mode == LoadSceneMode::Single) {
      // Walks a snapshot, since DestroyScene edits the list. Removing the last loaded scene
      // creates a new "Untitled", which is not in the snapshot and is dropped further down once
      // the new scene is active.
      for (Scene* s : loadedScenes()) DestroyScene(s);
    } else if (_untitled && _untitled->_roots.empty()) {
      DestroyScene(_untitled);
    }
    Scene* scene = CreateScene(p.name);
    // While this is set, objects made without a parent go into the new scene instead of the active
    // one.
    _building = scene;
    try {
      builder(*scene);
    } catch (...) {
      // A failed builder is reported, but the scene stays with whatever was built and the load
      // completes without an error.
      ReportError(std::current_exception(), "scene builder");
    }
    _building = nullptr;
    scene->_loaded = true;
    // An additive load takes over as active only from the placeholder or when no loaded scene is
    // active.
    if (p.mode == LoadSceneMode::Single || !_active || _active == _untitled || !_active->_loaded) {
      _active = scene;
    }
    if (_untitled && _untitled != _active && _untitled->_roots.empty()) DestroyScene(_untitled);
    // Activation waits until the scene is loaded and the active scene is settled. Roots that have
    // moved to another scene are passed over.
    for (auto* root : scene->GetRootGameObjects())
      if (root->scene() == scene) root->RefreshActive();
    p.op->Complete();
  }
}

void SceneManager::DestroyAll() {
  // Objects go first, while all the scenes still exist, and those kept across loads go last. No
  // placeholder is created afterwards.
  for (Scene* s : loadedScenes()) {
    s->_unloading = true;
    while (!s->_roots.empty()) s->_roots.back()->DestroyNow();
  }
  if (_ddol)
    while (!_ddol->_roots.empty()) _ddol->_roots.back()->DestroyNow();
  _scenes.clear();
  _ddol.reset();
  _active = nullptr;
  _untitled = nullptr;
}

}  // namespace engine
