#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/task/CancellationToken.h"

namespace engine {

class Object;
struct ObjectHandle {
  Object* target = nullptr;
};

// Base of everything that lives in a scene. A destroyed object's handle reads null, which is what
// Ref<T> and the schedulers rely on to never touch freed memory.
class Object {
 public:
  Object();
  Object(const Object& other);  // a copy is a new object: own handle, own lifetime
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return _name; }
  void SetName(std::string n) { _name = std::move(n); }

  const std::shared_ptr<ObjectHandle>& Handle() const { return _handle; }
  // False once destruction has begun (Destroy called), even though the object is still in memory.
  bool IsAlive() const { return !_destroyRequested; }
  bool IsDestroyRequested() const { return _destroyRequested; }

  // Cancelled the moment this object's destruction begins.
  CancellationToken GetCancellationTokenOnDestroy();

  enum class LifetimeKind { Subscription, Tween };
  // Runs `fn` when destruction begins: subscriptions first, then tweens (after the token).
  // Returns an id for RemoveOnDestroy, so finished work does not pile up on long-lived objects.
  uint64_t AddOnDestroy(LifetimeKind kind, std::function<void()> fn);
  void RemoveOnDestroy(uint64_t id);

  // True while objects are being freed outright (DestroyImmediate, the end-of-frame destroys, a
  // freed parent or scene). A subscription ended meanwhile may belong to one of them, so nothing
  // calls it any more, not even a delivery already running.
  static bool IsFreeing();
  class FreeingScope {
   public:
    FreeingScope();
    ~FreeingScope();
    FreeingScope(const FreeingScope&) = delete;
    FreeingScope& operator=(const FreeingScope&) = delete;
  };

 protected:
  // Cancels the lifetime token, disposes bound subscriptions, kills linked tweens, in that order.
  void BeginDestroy();

 private:
  struct Lifetime {
    std::unique_ptr<CancellationTokenSource> source;
    uint64_t nextId = 1;
    std::vector<std::tuple<uint64_t, LifetimeKind, std::function<void()>>> hooks;
  };
  std::string _name;
  std::shared_ptr<ObjectHandle> _handle;
  std::unique_ptr<Lifetime> _lifetime;
  bool _destroyRequested = false;
};

// Support for remapping references while a template is copied (see Instantiate).
class RefBase;
namespace detail {
class CloneContext {
 public:
  using Retarget = void (*)(RefBase*, Object*);
  static CloneContext* Active();
  void Track(RefBase* ref, Retarget fn);
  void Untrack(RefBase* ref);
  void Map(Object* from, Object* to);
  void Begin();
  void Finish();

 private:
  std::vector<std::pair<RefBase*, Retarget>> _refs;
  std::vector<std::pair<Object*, Object*>> _map;
};
}  // namespace detail

class RefBase {
 protected:
  std::shared_ptr<ObjectHandle> _handle;
  friend class detail::CloneContext;
};

// A weak handle to a scene object or component: reads as null once the target is destroyed.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) { Reset(p); }  // NOLINT
  Ref(const Ref& o) : RefBase(o), _ptr(o._ptr) { Track(); }
  Ref(Ref&& o) noexcept : RefBase(std::move(o)), _ptr(o._ptr) { Track(); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) { Reset(o.get()); }  // NOLINT
  Ref& operator=(const Ref& o) {
    _handle = o._handle;
    _ptr = o._ptr;
    Track();
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    _handle = std::move(o._handle);
    _ptr = o._ptr;
    Track();
    return *this;
  }
  Ref& operator=(T* p) {
    Reset(p);
    return *this;
  }
  ~Ref() {
    if (auto* ctx = detail::CloneContext::Active()) ctx->Untrack(this);
  }

  T* get() const { return (_handle && _handle->target) ? _ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  void Reset(T* p = nullptr) {
    if (p) {
      const Object* o;
      if constexpr (std::is_base_of_v<Object, T>) o = static_cast<const Object*>(p);
      else o = dynamic_cast<const Object*>(p);
      _handle = o ? o->Handle() : nullptr;
      _ptr = o ? p : nullptr;
    } else {
      _handle.reset();
      _ptr = nullptr;
    }
  }

 private:
  void Track() {
    if (auto* ctx = detail::CloneContext::Active()) {
      ctx->Track(this, [](RefBase* r, Object* o) { static_cast<Ref*>(r)->Reset(dynamic_cast<T*>(o)); });
    }
  }
  T* _ptr = nullptr;
};

}  // namespace engine
