#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/device/FrameHookRegistration.h"

namespace engine {

class Collider2D;

// Trigger contacts between the enabled colliders of the run. In the trigger phase of each frame
// (after tweens, so from where things are now) it finds the pairs that overlap where at least one
// collider is a trigger (two colliders on the same object never pair), and sends exits for
// contacts that ended, then enters for new ones, each in registration order of the pair.
// Disabling a collider (or deactivating or destroying its object) ends its contacts at once: the
// other side, and its own side unless it is being destroyed, get their exit. A collider whose
// destruction has begun makes no new contacts and hears nothing more.
class TriggerSystem : public EngineService {
 public:
  TriggerSystem();
  static TriggerSystem& Current() { return Engine::Current().Service<TriggerSystem>(); }

  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  const std::vector<Collider2D*>& colliders() const { return _colliders; }

  // Runs detection now (the trigger phase does this every frame).
  void Step();
  // Whether the two colliders are in contact as of the last detection.
  bool InContact(const Collider2D* a, const Collider2D* b) const;
  std::size_t contactCount() const { return _contacts.size(); }

  // Registered colliders under a world point, lowest z first, then by registration.
  std::vector<Collider2D*> OverlapPointAll(Vector2 point) const;

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  struct Contact {
    Ref<Collider2D> a, b;
  };
  static Key KeyOf(const Collider2D* a, const Collider2D* b);
  void DeliverExit(Collider2D* a, Collider2D* b);
  void DeliverEnter(Collider2D* a, Collider2D* b);

  std::vector<Collider2D*> _colliders;  // by registration id
  std::map<Key, Contact> _contacts;
  uint64_t _nextId = 1;
  FrameHookRegistration _hook;
};

}  // namespace engine
