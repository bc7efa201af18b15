/*
 * Handles the lifetime of engine objects and the remapping of references during a copy. Each
 * object owns a shared handle that points back at it, and weak references read the handle to learn
 * whether the object still exists. BeginDestroy marks the object, cancels its token and then works
 * through its hooks by kind. A clone context collects references and object pairs while it is
 * active on the thread, and Finish points the references at the copies.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// A depth rather than a flag, so that when scopes nest, leaving the inner one does not end the
// freeing state of the outer one.
thread_local int t_freeingDepth = 0;
}  // namespace

bool Object::IsFreeing() { return t_freeingDepth > 0; }
Object::FreeingScope::FreeingScope() { ++t_freeingDepth; }
Object::FreeingScope::~FreeingScope() { --t_freeingDepth; }

Object::Object() : _handle(std::make_shared<ObjectHandle>()) { _handle->target = this; }

// Only the name is copied; hooks, token and the destroy flag start fresh.
Object::Object(const Object& other) : _name(other._name), _handle(std::make_shared<ObjectHandle>()) {
  _handle->target = this;
}

Object::~Object() {
  _handle->target = nullptr;
  if (!_destroyRequested) BeginDestroy();
}

CancellationToken Object::GetCancellationTokenOnDestroy() {
  if (!_lifetime) _lifetime = std::make_unique<Lifetime>();
  if (!_lifetime->source) {
    _lifetime->source = std::make_unique<CancellationTokenSource>();
    // A token first asked for after destruction began is handed out already cancelled.
    if (_destroyRequested) _lifetime->source->Cancel();
  }
  return _lifetime->source->Token();
}

uint64_t Object::AddOnDestroy(LifetimeKind kind, std::function<void()> fn) {
  // Too late to queue, so the hook runs right here. The 0 returned is never a queued id, since
  // those start at 1, and RemoveOnDestroy ignores it.
  if (_destroyRequested) {
    fn();
    return 0;
  }
  if (!_lifetime) _lifetime = std::make_unique<Lifetime>();
  uint64_t id = _lifetime->nextId++;
  _lifetime->hooks.emplace_back(id, kind, std::move(fn));
  return id;
}

void Object::RemoveOnDestroy(uint64_t id) {
  if (!_lifetime || id == 0) return;
  auto& h = _lifetime->hooks;
  auto it = std::find_if(h.begin(), h.end(), [id](const auto& e) { return std::get<0>(e) == id; });
  if (it != h.end()) h.erase(it);
}

void Object::BeginDestroy() {
  if (_destroyRequested) return;
  // Set before any callback runs, so a nested call returns at once.
  _destroyRequested = true;
  if (!_lifetime) return;
  // A hook may destroy this very object outright; from then on nothing here may be touched.
  auto alive = _handle;
  if (_lifetime->source) _lifetime->source->Cancel();
  for (auto kind : {LifetimeKind::Subscription, LifetimeKind::Tween}) {
    // Hooks may add or remove hooks while running; take them out one at a time.
    while (alive->target && _lifetime) {
      auto& h = _lifetime->hooks;
      auto it = std::find_if(h.begin(), h.end(), [kind](const auto& e) { return std::get<1>(e) == kind; });
      if (it == h.end()) break;
      auto fn = std::move(std::get<2>(*it));
      h.erase(it);
      try {
        // A throwing hook is reported and the remaining ones still run.
        fn();
      } catch (...) {
        ReportError(std::current_exception(), "destroy hook");
      }
    }
  }
}

namespace detail {

static thread_local CloneContext* g_activeClone = nullptr;

CloneContext* CloneContext::Active() { return g_activeClone; }

void CloneContext::Begin() { g_activeClone = this; }

void CloneContext::Track(RefBase* ref, Retarget fn) {
  for (auto& e : _refs)
    if (e.first == ref) return;
  _refs.emplace_back(ref, fn);
}

void CloneContext::Untrack(RefBase* ref) {
  for (auto it = _refs.begin(); it != _refs.end(); ++it) {
    if (it->first == ref) {
      *it = _refs.back();
      _refs.pop_back();
      return;
    }
  }
}

void CloneContext::Map(Object* from, Object* to) { _map.emplace_back(from, to); }

void CloneContext::Finish() {
  // Deactivated first, so references touched during retargeting no longer register here.
  g_activeClone = nullptr;
  std::sort(_map.begin(), _map.end());
  auto refs = std::move(_refs);
  _refs.clear();
  for (auto& [ref, retarget] : refs) {
    Object* target = ref->_handle ? ref->_handle->target : nullptr;
    if (!target) continue;
    // A null second member sorts before other pointers, so the search lands on the first pair for
    // this target. References to objects outside the copied set find no pair and keep their
    // target.
    auto it = std::lower_bound(_map.begin(), _map.end(), std::make_pair(target, static_cast<Object*>(nullptr)));
    if (it != _map.end() && it->first == target) retarget(ref, it->second);
  }
}

}  // namespace detail
}  // namespace engine
