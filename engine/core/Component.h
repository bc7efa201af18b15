#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

// The hooks the frame calls from a list of the components that override them.
enum class ComponentPhase { Update = 0, LateUpdate, ApplicationPause, Count };
inline constexpr int kComponentPhases = static_cast<int>(ComponentPhase::Count);

// A component of a GameObject. The runtime calls the hooks; see Engine for the frame order.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // copies state, not identity or owner
  ~Component() override;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  // Behaviour switch: a disabled component gets no Update and is OnDisable'd.
  bool enabled() const { return _enabled; }
  void SetEnabled(bool e);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  // The component's deep copy, used by Instantiate. Set up by AddComponent for every copyable type.
  std::unique_ptr<Component> Clone() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The defaults take the component off the frame's list for their hook the first time they run,
  // so a frame only visits components that do something in it. An override never calls them.
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused);

 private:
  friend class GameObject;
  friend class Engine;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(c));
    } else {
      return nullptr;
    }
  }

  GameObject* _gameObject = nullptr;
  Cloner _cloner = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _enableDelivered = false;  // OnEnable was called and OnDisable is owed
  bool _started = false;
  bool _startQueued = false;
  bool _destroyDelivered = false;
  // Per phase: whether the hook may do work, and the component's place on the engine's list for
  // it while enabled (-1 when off it).
  bool _hasWork[kComponentPhases] = {true, true, true};
  int _phaseSlot[kComponentPhases] = {-1, -1, -1};
  bool OnPhaseList() const;
  void LeavePhase(ComponentPhase phase);
};

}  // namespace engine
