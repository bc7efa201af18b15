/*
 * Keeps a tree of game objects, moves them between parents and scenes, and runs component hooks as
 * their place in the tree changes. An object is owned by its parent's child list, by a scene's
 * root list, or by a plain unique_ptr while detached. Changes of parent, scene or active flag
 * update the links first and then call RefreshActive, which walks down the tree while
 * ReconcileComponent delivers Awake, OnEnable and OnDisable. Hooks may change or free anything, so
 * the loops run over handle snapshots and recheck each target. Immediate destruction marks the
 * subtree, detaches it, disables it, delivers OnDestroy and then frees it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Runs a hook, sending an escaping exception to the error hook; false when the component died in it.
template <class F>
bool Guarded(Component* c, const char* what, F&& f) {
  // Taken before the hook runs, because the hook may free c; the shared handle outlives it and can
  // still be asked afterwards.
  auto handle = c->Handle();
  try {
    f();
  } catch (...) {
    ReportError(std::current_exception(), what);
  }
  // A hook that threw still counts as success while its component lives, so a failed Awake does
  // not stop the OnEnable that follows.
  return handle->target != nullptr;
}

// Copies handles rather than pointers, so a hook can add, move or free entries without
// invalidating the caller's loop; freed entries show a null target.
std::vector<std::shared_ptr<ObjectHandle>> Snapshot(const std::vector<std::unique_ptr<Component>>& v) {
  std::vector<std::shared_ptr<ObjectHandle>> out;
  out.reserve(v.size());
  for (auto& c : v) out.push_back(c->Handle());
  return out;
}
std::vector<std::shared_ptr<ObjectHandle>> Snapshot(const std::vector<std::unique_ptr<GameObject>>& v) {
  std::vector<std::shared_ptr<ObjectHandle>> out;
  out.reserve(v.size());
  for (auto& c : v) out.push_back(c->Handle());
  return out;
}
}  // namespace

// The transform goes in first because transform() reads slot 0 with an unchecked cast, so that
// slot must hold a Transform from the start.
GameObject::GameObject() {
  auto t = std::make_unique<Transform>();
  t->_gameObject = this;
  t->_cloner = &Component::CloneAs<Transform>;
  _components.push_back(std::move(t));
}

GameObject::~GameObject() {
  FreeingScope freeing;
  // Children and components go with us; their handles read null from here on.
  _children.clear();
  // Cleared after the children, so this object's transform still exists while the subtree is being
  // freed.
  _components.clear();
}

// The link to a parent or scene is set before RefreshActive, which needs it to work out whether
// the new object is active.
GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto go = std::unique_ptr<GameObject>(new GameObject());
  go->SetName(std::move(name));
  GameObject* raw = go.get();
  if (parent) {
    GameObject* p = parent->gameObject();
    raw->_parent = p;
    p->_children.push_back(std::move(go));
  } else {
    Scene* s = Engine::Current().scenes().sceneForNewObjects();
    raw->_scene = s;
    s->_roots.push_back(std::move(go));
  }
  raw->RefreshActive();
  return raw;
}

// With neither parent nor scene, ComputeActiveInHierarchy stays false, so components added to this
// object get no hooks until it is placed in a loaded scene.
std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  auto go = std::unique_ptr<GameObject>(new GameObject());
  go->SetName(std::move(name));
  return go;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive();
}

Scene* GameObject::scene() const { return root()->_scene; }

GameObject* GameObject::root() const {
  const GameObject* g = this;
  while (g->_parent) g = g->_parent;
  return const_cast<GameObject*>(g);
}

// Reads the parent's cached flag instead of walking to the root, so a parent must be refreshed
// before its children.
bool GameObject::ComputeActiveInHierarchy() const {
  if (!_activeSelf || _destroyedNow) return false;
  if (_parent) return _parent->_activeInHierarchy;
  return _scene && _scene->_loaded;
}

void GameObject::RefreshActive() {
  bool now = ComputeActiveInHierarchy();
  if (now == _activeInHierarchy) return;
  // Stored before any hook runs: a hook that calls SetActive starts a nested refresh, and this
  // outer loop then reconciles against the newest value and finds nothing left to do.
  _activeInHierarchy = now;
  auto self = Handle();
  for (auto& h : Snapshot(_components)) {
    if (!self->target) return;
    if (!h->target) continue;
    ReconcileComponent(static_cast<Component*>(h->target));
  }
  for (auto& h : Snapshot(_children)) {
    if (!self->target) return;
    auto* child = static_cast<GameObject*>(h->target);
    // A child that a hook moved elsewhere was already refreshed by SetParent under its new parent,
    // so it is skipped here.
    if (child && child->_parent == this) child->RefreshActive();
  }
}

// Compares what a component has been told with what should hold now and delivers only the
// difference, so repeated calls are harmless. Awake depends on the object being active, not on the
// component being enabled.
void GameObject::ReconcileComponent(Component* c) {
  if (c->_destroyDelivered || c->_gameObject != this) return;
  if (_activeInHierarchy && !c->_awoken) {
    c->_awoken = true;
    if (!Guarded(c, "Awake", [c] { c->Awake(); })) return;
  }
  // State may have changed inside Awake; decide on what holds now.
  bool desired = _activeInHierarchy && c->_enabled && !c->_destroyDelivered;
  if (desired && !c->_enableDelivered) {
    // The flag and the registration come before OnEnable, so a component that disables itself
    // inside the hook is unregistered properly by the nested call.
    c->_enableDelivered = true;
    Engine& e = Engine::Current();
    e.RegisterEnabled(c);
    if (!c->_started) e.QueueStart(c);
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
  } else if (!desired && c->_enableDelivered) {
    c->_enableDelivered = false;
    Engine::Current().UnregisterEnabled(c);
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner) {
  Component* raw = c.get();
  raw->_gameObject = this;
  raw->_cloner = cloner;
  _components.push_back(std::move(c));
  ReconcileComponent(raw);
}

// Swaps slot 0 in place, so the transform keeps its position in the list. Placement is copied
// while the old transform is still there, and the new one is installed before the old is freed, so
// transform() stays valid.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> t, Component::Cloner cloner) {
  Transform* raw = t.get();
  raw->CopyPlacementFrom(*transform());
  raw->_gameObject = this;
  raw->_cloner = cloner;
  std::unique_ptr<Component> old = std::move(_components.front());
  _components.front() = std::move(t);
  if (auto* old_c = old.get(); old_c->_enableDelivered) Engine::Current().UnregisterEnabled(old_c);
  old.reset();
  ReconcileComponent(raw);
}

// A detached root has no siblings and reports 0.
int GameObject::GetSiblingIndex() const {
  if (_parent) {
    auto& v = _parent->_children;
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].get() == this) return static_cast<int>(i);
  } else if (_scene) {
    auto& v = _scene->_roots;
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<GameObject>>* v = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
  if (!v) return;
  int cur = GetSiblingIndex();
  int last = static_cast<int>(v->size()) - 1;
  // Out-of-range values go to the nearest end: with four siblings, -1 becomes 0 and 9 becomes 3.
  index = std::clamp(index, 0, last);
  if (cur == index) return;
  auto self = std::move((*v)[static_cast<size_t>(cur)]);
  v->erase(v->begin() + cur);
  // The index counts positions after removal: moving A to 2 in A, B, C, D leaves B, C, D and then
  // gives B, C, A, D.
  v->insert(v->begin() + index, std::move(self));
}

// Hands ownership to the caller and clears both links, without running hooks or refreshing the
// active state. Returns null for a root that no scene holds.
std::unique_ptr<GameObject> GameObject::Detach() {
  std::vector<std::unique_ptr<GameObject>>* v = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
  if (!v) return nullptr;
  // From the back: scenes and parents tear down last child first, which keeps that linear.
  for (auto it = v->rbegin(); it != v->rend(); ++it) {
    if (it->get() == this) {
      auto self = std::move(*it);
      // A reverse iterator's base() points one element past it, so stepping once more gives the
      // forward iterator of this very entry.
      v->erase(std::next(it).base());
      _parent = nullptr;
      _scene = nullptr;
      return self;
    }
  }
  return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == _parent && (newParent || _scene)) return;
  // Walks up from the new parent, which also catches an object parented to itself; such a loop
  // would cut the subtree off from its scene and make it own itself.
  for (GameObject* g = newParent; g; g = g->_parent) {
    if (g == this) {
      ReportError(std::make_exception_ptr(std::invalid_argument("SetParent: '" + name() +
                                                                "' cannot become a child of its own descendant")),
                  "SetParent");
      return;
    }
  }
  Transform* t = transform();
  // World placement and scene are read before Detach, since both depend on the parent chain that
  // it cuts.
  Vector3 worldPos = t->position();
  Vector3 worldEuler = t->eulerAngles();
  Vector3 worldScale = t->lossyScale();
  Scene* oldScene = scene();
  auto self = Detach();
  if (!self) {
    ReportError(std::make_exception_ptr(std::logic_error("SetParent: '" + name() + "' is a detached root")),
                "SetParent");
    return;
  }
  if (newParent) {
    _parent = newParent;
    newParent->_children.push_back(std::move(self));
  } else {
    Scene* s = oldScene ? oldScene : Engine::Current().scenes().sceneForNewObjects();
    _scene = s;
    s->_roots.push_back(std::move(self));
  }
  t->OnTransformParentChanged();
  if (worldPositionStays) {
    t->SetPosition(worldPos);
    t->SetEulerAngles(worldEuler);
    Vector3 ps = newParent ? newParent->transform()->lossyScale() : Vector3::one();
    // Divides out the parent's scale per axis: world 6 under a parent of 2 gives local 3. A zero
    // parent scale keeps the world value instead of dividing by zero.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    t->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // Runs last, so hooks woken by the move see the final parent and placement.
  RefreshActive();
}

std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& original, detail::CloneContext& ctx) {
  // The empty constructor adds no transform; the original's transform is cloned first and so lands
  // in slot 0. Order is kept throughout, which lets the component overload of Instantiate find its
  // counterpart by index.
  auto go = std::unique_ptr<GameObject>(new GameObject(EmptyTag{}));
  go->SetName(original.name());
  go->_tag = original._tag;
  go->_layer = original._layer;
  go->_activeSelf = original._activeSelf;
  ctx.Map(const_cast<GameObject*>(&original), go.get());
  for (auto& comp : original._components) {
    auto c = comp->Clone();
    if (!c) throw std::logic_error(std::string("Instantiate: component is not copyable: ") + typeid(*comp).name());
    c->_gameObject = go.get();
    c->_cloner = comp->_cloner;
    ctx.Map(comp.get(), c.get());
    go->_components.push_back(std::move(c));
  }
  for (auto& child : original._children) {
    auto ch = CloneTree(*child, ctx);
    ch->_parent = go.get();
    go->_children.push_back(std::move(ch));
  }
  return go;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  detail::CloneContext ctx;
  ctx.Begin();
  std::unique_ptr<GameObject> copy;
  try {
    copy = CloneTree(original, ctx);
  } catch (...) {
    // Begin must be paired with Finish even when a component cannot be cloned; the partial tree is
    // freed by its unique_ptr.
    ctx.Finish();
    throw;
  }
  ctx.Finish();
  GameObject* raw = copy.get();
  Transform* ot = original.transform();
  Vector3 worldPos = ot->position();
  Vector3 worldEuler = ot->eulerAngles();
  Vector3 worldScale = ot->lossyScale();
  if (parent) {
    raw->_parent = parent->gameObject();
    raw->_parent->_children.push_back(std::move(copy));
  } else {
    Scene* s = Engine::Current().scenes().sceneForNewObjects();
    raw->_scene = s;
    s->_roots.push_back(std::move(copy));
  }
  if (worldPositionStays) {
    Transform* t = raw->transform();
    t->SetPosition(worldPos);
    t->SetEulerAngles(worldEuler);
    Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    t->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // The copy was inactive while it was built and placed, so its first Awake and OnEnable calls
  // happen here, parents before children.
  raw->RefreshActive();
  return raw;
}

void GameObject::RequestDestroy() {
  if (IsDestroyRequested()) return;
  auto self = Handle();  // a hook below may destroy this object outright
  BeginDestroy();
  if (!self->target) return;
  for (auto& h : Snapshot(_components)) {
    if (auto* c = static_cast<Component*>(h->target)) c->BeginDestroy();
    if (!self->target) return;
  }
  for (auto& h : Snapshot(_children)) {
    if (auto* ch = static_cast<GameObject*>(h->target)) ch->RequestDestroy();
    if (!self->target) return;
  }
}

// Parents hear OnDestroy before their children. Components that never had Awake are marked as
// delivered but get no call.
void GameObject::DeliverDestroy() {
  for (auto& h : Snapshot(_components)) {
    auto* c = static_cast<Component*>(h->target);
    if (!c || c->_destroyDelivered) continue;
    c->_destroyDelivered = true;
    if (c->_awoken) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  for (auto& h : Snapshot(_children))
    if (auto* ch = static_cast<GameObject*>(h->target)) ch->DeliverDestroy();
}

void GameObject::DestroyNow() {
  if (_destroyedNow) return;
  FreeingScope freeing;
  auto handle = Handle();
  RequestDestroy();
  if (!handle->target) return;  // a destroy hook already finished the job
  // Forces the refresh below to see the object as inactive, which sends OnDisable through the
  // subtree, and makes a nested DestroyNow return at once.
  _destroyedNow = true;
  // Take ownership first, so whatever the hooks destroy cannot free us under our feet.
  auto self = Detach();
  RefreshActive();
  if (handle->target) DeliverDestroy();
  // Frees the subtree if it had an owner list; for a detached root self is null and the outside
  // holder keeps ownership.
  self.reset();
}

void GameObject::DestroyComponentNow(Component* c) {
  if (c->_destroyDelivered) return;
  FreeingScope freeing;
  auto handle = c->Handle();
  c->BeginDestroy();
  if (!handle->target) return;
  if (c->_enableDelivered) {
    c->_enableDelivered = false;
    Engine::Current().UnregisterEnabled(c);
    if (!Guarded(c, "OnDisable", [c] { c->OnDisable(); })) return;
  }
  c->_destroyDelivered = true;
  if (c->_awoken && !Guarded(c, "OnDestroy", [c] { c->OnDestroy(); })) return;
  for (auto it = _components.begin(); it != _components.end(); ++it)
    if (it->get() == c) {
      // Moved out before the erase, so the component is destroyed only once the list is consistent
      // again.
      auto keep = std::move(*it);
      _components.erase(it);
      break;
    }
}

void GameObject::Destroy(Object* obj) {
  if (!obj || obj->IsDestroyRequested()) return;
  auto handle = obj->Handle();
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    go->RequestDestroy();
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (dynamic_cast<Transform*>(c) && c->gameObject() && c->gameObject()->transform() == c) {
      ReportError(std::make_exception_ptr(std::logic_error("a transform cannot be destroyed; destroy its object")),
                  "Destroy");
      return;
    }
    c->BeginDestroy();
  } else {
    return;
  }
  // Beginning destruction can free the object outright, so it is queued only if it is still alive.
  if (handle->target) Engine::Current().QueueDestroy(obj);
}

void GameObject::DestroyImmediate(Object* obj) {
  if (!obj) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    go->DestroyNow();
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    GameObject* owner = c->gameObject();
    if (!owner) return;
    if (owner->transform() == c) {
      ReportError(std::make_exception_ptr(std::logic_error("a transform cannot be destroyed; destroy its object")),
                  "DestroyImmediate");
      return;
    }
    owner->DestroyComponentNow(c);
  }
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // The whole tree moves, not just obj, because only roots belong to a scene.
  GameObject* r = obj->root();
  Scene* target = Engine::Current().scenes().dontDestroyOnLoadScene();
  if (r->_scene == target) return;
  auto self = r->Detach();
  if (!self) return;
  r->_scene = target;
  target->_roots.push_back(std::move(self));
  r->RefreshActive();
}

}  // namespace engine
