#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"

namespace engine {

class Engine;

class Scene {
 public:
  const std::string& name() const { return _name; }
  bool isLoaded() const { return _loaded; }
  int handle() const { return _handle; }
  int rootCount() const { return static_cast<int>(_roots.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Engine;
  std::string _name;
  int _handle = 0;
  bool _loaded = false;
  bool _unloading = false;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

enum class LoadSceneMode { Single, Additive };

// Scenes are built by registered builders; loads and unloads finish on a later frame.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Registration shared by every run (code, not state); a per-engine registration overrides it.
  static void RegisterGlobal(const std::string& name, Builder builder);
  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const;

  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

  // Loaded scenes in load order, the don't-destroy-on-load scene excluded.
  std::vector<Scene*> loadedScenes() const;
  int sceneCount() const { return static_cast<int>(loadedScenes().size()); }
  Scene* GetSceneByName(const std::string& name) const;
  Scene* GetActiveScene() const;
  bool SetActiveScene(Scene* scene);
  Scene* dontDestroyOnLoadScene();
  // Where an object made without a parent goes: the scene being built, else the active scene.
  Scene* sceneForNewObjects() const { return _building ? _building : GetActiveScene(); }

  // The first enabled component of type T on an active object, across loaded scenes.
  template <class T>
  T* FindFirstObjectByType() const;
  template <class T>
  std::vector<T*> FindObjectsByType() const;

 public:
  ~SceneManager();

 private:
  friend class Engine;
  friend class GameObject;
  explicit SceneManager(Engine& engine);
  Scene* CreateScene(const std::string& name);
  void ProcessPending();  // runs at the start of the update phase
  void DestroyScene(Scene* scene);
  void DestroyAll();
  std::vector<Scene*> allScenes() const;

  struct Pending {
    bool load;
    std::string name;
    Scene* scene;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
  };
  Engine& _engine;
  std::map<std::string, Builder> _builders;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _ddol;
  Scene* _active = nullptr;
  int _nextHandle = 1;
  std::vector<Pending> _pending;
  Scene* _building = nullptr;
  Scene* _untitled = nullptr;
};

template <class T>
T* SceneManager::FindFirstObjectByType() const {
  for (Scene* s : allScenes()) {
    for (auto& root : s->_roots) {
      for (T* c : root->GetComponentsInChildren<T>(false)) {
        auto* comp = dynamic_cast<Component*>(c);
        if (!comp || comp->isActiveAndEnabled()) return c;
      }
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsByType() const {
  std::vector<T*> out;
  for (Scene* s : allScenes())
    for (auto& root : s->_roots)
      for (T* c : root->GetComponentsInChildren<T>(false)) {
        auto* comp = dynamic_cast<Component*>(c);
        if (!comp || comp->isActiveAndEnabled()) out.push_back(c);
      }
  return out;
}

}  // namespace engine
