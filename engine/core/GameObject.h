#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  // A new object in the active scene, or under `parent`. An object under a detached parent (a
  // template being built) is detached too and gets no life-cycle calls.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // A detached object: what template builders start from.
  static std::unique_ptr<GameObject> CreateDetached(std::string name = "GameObject");

  ~GameObject() override;

  Transform* transform() const { return static_cast<Transform*>(_components.front().get()); }
  GameObject* gameObject() { return this; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  const std::string& tag() const { return _tag; }
  void SetTag(std::string t) { _tag = std::move(t); }
  bool CompareTag(std::string_view t) const { return _tag == t; }
  int layer() const { return _layer; }
  void SetLayer(int l) { _layer = l; }

  GameObject* parent() const { return _parent; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  GameObject* GetChild(int i) const { return _children.at(static_cast<size_t>(i)).get(); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // The scene that owns this object's tree; null for a detached (template) tree.
  Scene* scene() const;
  GameObject* root() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // Deep copy of `original`'s tree under `parent` (the active scene when null). References inside the
  // copied tree are remapped to the copy. With worldPositionStays the copy keeps the original's
  // world placement, else its local placement is used under the new parent.
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
  template <class T>
  static T* Instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false);

  // Deferred to the end of the frame; the lifetime token, bound subscriptions and linked tweens end now.
  static void Destroy(Object* obj);
  static void DestroyImmediate(Object* obj);
  static void DontDestroyOnLoad(GameObject* obj);

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  friend class Component;
  friend class Transform;
  GameObject();
  struct EmptyTag {};
  explicit GameObject(EmptyTag) {}
  GameObject(const GameObject&) = delete;
  void DestroyComponentNow(Component* c);
  void DeliverDestroy();

  void AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner);
  void ReplaceTransform(std::unique_ptr<Transform> t, Component::Cloner cloner);
  // Brings every component's life-cycle state in line with the hierarchy; safe against re-entry.
  void RefreshActive();
  void ReconcileComponent(Component* c);
  void RequestDestroy();  // begin destruction of this subtree: tokens, subscriptions, tweens
  void DestroyNow();      // OnDisable, OnDestroy, then free (via the owner)
  std::unique_ptr<GameObject> Detach();
  void AttachTo(GameObject* parent, std::unique_ptr<GameObject> self);
  static std::unique_ptr<GameObject> CloneTree(const GameObject& original, detail::CloneContext& ctx);
  bool ComputeActiveInHierarchy() const;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

  std::vector<std::unique_ptr<Component>> _components;  // [0] is the transform
  std::vector<std::unique_ptr<GameObject>> _children;
  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;  // set on roots only
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyedNow = false;
};

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  if constexpr (std::is_base_of_v<Transform, T>) {
    ReplaceTransform(std::move(c), &Component::CloneAs<T>);
  } else {
    AttachComponent(std::move(c), &Component::CloneAs<T>);
  }
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !_activeSelf) return;
  for (auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto& ch : _children) ch->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || _activeSelf) {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : _children)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* g = this; g; g = g->_parent) {
    if (!includeInactive && !g->_activeSelf) continue;
    if (auto* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::Instantiate(const T& component, Transform* parent, bool worldPositionStays) {
  const GameObject* src = component.gameObject();
  if (!src) return nullptr;
  // Find the component's index path in its object so we can return the copy's counterpart.
  size_t index = 0;
  for (; index < src->_components.size(); ++index)
    if (src->_components[index].get() == &component) break;
  GameObject* copy = Instantiate(*src, parent, worldPositionStays);
  if (!copy || index >= copy->_components.size()) return nullptr;
  return dynamic_cast<T*>(copy->_components[index].get());
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject ? _gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
  return GameObject::Instantiate(original, parent, worldPositionStays);
}
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false) {
  return GameObject::Instantiate(component, parent, worldPositionStays);
}
inline void Destroy(Object* obj) { GameObject::Destroy(obj); }
inline void DestroyImmediate(Object* obj) { GameObject::DestroyImmediate(obj); }
inline void DontDestroyOnLoad(GameObject* obj) { GameObject::DontDestroyOnLoad(obj); }

}  // namespace engine
