#pragma once
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Timers.h"

namespace engine {

// A pool of components whose objects are switched off while they wait, so a burst of short-lived
// objects costs no instantiation. Idle objects destroyed from outside are skipped on the next rent.
template <class T>
class ObjectPool {
 public:
  virtual ~ObjectPool() = default;

  // An idle object switched on, or a new one.
  T* Rent() {
    while (!_idle.empty()) {
      Ref<T> next = _idle.back();
      _idle.pop_back();
      if (next) {
        OnBeforeRent(next.get());
        return next.get();
      }
    }
    T* created = CreateInstance();
    if (!created) throw std::logic_error("the pool made no instance");
    OnBeforeRent(created);
    return created;
  }

  // Takes the object back; returning one already idle does nothing.
  void Return(T* instance) {
    if (!instance) return;
    for (const auto& idle : _idle)
      if (idle.get() == instance) return;
    OnBeforeReturn(instance);
    _idle.emplace_back(instance);
  }

  // Idle objects still alive.
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& idle : _idle)
      if (idle) ++n;
    return n;
  }

  // Fills the pool up to `preloadCount` idle objects, `threshold` per frame; dispose to stop.
  Disposable PreloadAsync(int preloadCount, int threshold) {
    return EveryUpdate()
        .Take(preloadCount)
        .Subscribe([this, preloadCount, threshold](int64_t) {
          for (int i = 0; i < threshold && static_cast<int>(Count()) < preloadCount; ++i) {
            T* created = CreateInstance();
            if (!created) return;
            OnBeforeReturn(created);
            _idle.emplace_back(created);
          }
        });
  }

  // Destroys every idle object.
  void Clear() {
    for (auto& idle : _idle)
      if (idle) OnClear(idle.get());
    _idle.clear();
  }

 protected:
  virtual T* CreateInstance() = 0;
  virtual void OnBeforeRent(T* instance) { instance->gameObject()->SetActive(true); }
  virtual void OnBeforeReturn(T* instance) { instance->gameObject()->SetActive(false); }
  virtual void OnClear(T* instance) { GameObject::Destroy(instance->gameObject()); }

 private:
  std::vector<Ref<T>> _idle;
};

}  // namespace engine
