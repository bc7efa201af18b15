/*
 * Finds overlapping collider pairs by sweeping along x, compares them with the contacts kept from
 * the last step, and calls the handlers for what ended and what began. Step snapshots the shapes,
 * sweeps, sorts the pairs by key, delivers exits, then enters. Handlers may disable or destroy
 * colliders in the middle of a delivery, so the code copies what it walks, updates _contacts
 * before calling out and rechecks handles between calls.
 */
#include "engine/physics2d/TriggerSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ITriggerHandler2D.h"

namespace engine {

namespace {

bool Dying(const Collider2D* c) {
  return c->IsDestroyRequested() || !c->gameObject() || c->gameObject()->IsDestroyRequested();
}

// Tells every trigger handler on `self`'s object about `other`.
void SendTo(Collider2D* self, Collider2D* other, bool enter) {
  if (!self || !other || Dying(self)) return;
  // Handles are held from the start because a handler may destroy either collider; a null target
  // then tells that the raw pointer must not be used.
  auto selfHandle = self->Handle();
  auto otherHandle = other->Handle();
  std::vector<std::pair<std::shared_ptr<ObjectHandle>, ITriggerHandler2D*>> targets;
  for (auto& c : self->gameObject()->components())
    if (auto* h = dynamic_cast<ITriggerHandler2D*>(c.get())) targets.emplace_back(c->Handle(), h);
  for (auto& [handle, h] : targets) {
    if (!handle->target || !otherHandle->target || !selfHandle->target) return;
    if (static_cast<Component*>(handle->target)->IsDestroyRequested()) continue;
    try {
      if (enter) h->OnTriggerEnter2D(other);
      else h->OnTriggerExit2D(other);
    } catch (...) {
      ReportError(std::current_exception(), enter ? "OnTriggerEnter2D" : "OnTriggerExit2D");
    }
  }
}

}  // namespace

TriggerSystem::TriggerSystem() : _hook(FramePhase::Triggers, [this] { Step(); }) {}

TriggerSystem::Key TriggerSystem::KeyOf(const Collider2D* a, const Collider2D* b) {
  // The smaller id comes first, so a pair has one key whichever way round it is passed: ids 7 and
  // 3 give {3, 7}.
  uint64_t x = a->registrationId(), y = b->registrationId();
  return x < y ? Key{x, y} : Key{y, x};
}

void TriggerSystem::Add(Collider2D* c) {
  if (c->_registrationId) return;
  // Ids only grow and new colliders go at the end, which keeps _colliders sorted by id.
  c->_registrationId = _nextId++;
  _colliders.push_back(c);
}

void TriggerSystem::Remove(Collider2D* c) {
  if (!c->_registrationId) return;
  std::erase(_colliders, c);
  std::vector<Contact> ended;
  for (auto it = _contacts.begin(); it != _contacts.end();) {
    if (it->second.a.get() == c || it->second.b.get() == c) {
      ended.push_back(it->second);
      it = _contacts.erase(it);
    } else {
      ++it;
    }
  }
  // Contacts are erased and the id cleared before any callback, so a handler already finds
  // InContact false and a nested Remove of this collider returns at once.
  c->_registrationId = 0;
  for (auto& contact : ended) DeliverExit(contact.a.get(), contact.b.get());
}

void TriggerSystem::DeliverExit(Collider2D* a, Collider2D* b) {
  if (!a || !b) return;
  auto hb = b->Handle();
  SendTo(a, b, false);
  if (hb->target) SendTo(b, a, false);
}

void TriggerSystem::DeliverEnter(Collider2D* a, Collider2D* b) {
  auto hb = b->Handle();
  SendTo(a, b, true);
  if (hb->target) SendTo(b, a, true);
}

bool TriggerSystem::InContact(const Collider2D* a, const Collider2D* b) const {
  if (!a || !b || !a->registrationId() || !b->registrationId()) return false;
  return _contacts.count(KeyOf(a, b)) > 0;
}

void TriggerSystem::Step() {
  struct Entry {
    Collider2D* collider;
    WorldShape2D shape;
  };
  std::vector<Entry> live;
  live.reserve(_colliders.size());
  for (Collider2D* c : _colliders)
    if (!Dying(c)) live.push_back({c, c->WorldShape()});
  std::vector<size_t> order(live.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](size_t x, size_t y) { return live[x].shape.bounds.xMin() < live[y].shape.bounds.xMin(); });

  struct Found {
    Key key;
    Ref<Collider2D> a, b;
  };
  std::vector<Found> now;
  std::vector<size_t> active;
  for (size_t idx : order) {
    const Entry& e = live[idx];
    // Entries come in order of xMin, so a shape ending left of this one cannot meet a later one
    // either. With spans 0..2, 1..5 and 3..4, the first is dropped when the third arrives.
    std::erase_if(active, [&](size_t j) { return live[j].shape.bounds.xMax() < e.shape.bounds.xMin(); });
    for (size_t j : active) {
      const Entry& o = live[j];
      if (!e.collider->isTrigger() && !o.collider->isTrigger()) continue;
      if (e.collider->gameObject() == o.collider->gameObject()) continue;
      if (!WorldShape2D::Overlap(e.shape, o.shape)) continue;
      Key k = KeyOf(e.collider, o.collider);
      Collider2D* first = e.collider->registrationId() < o.collider->registrationId() ? e.collider : o.collider;
      Collider2D* second = first == e.collider ? o.collider : e.collider;
      now.push_back({k, first, second});
    }
    active.push_back(idx);
  }
  std::sort(now.begin(), now.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
  auto isNow = [&](const Key& k) {
    return std::binary_search(now.begin(), now.end(), Found{k, nullptr, nullptr},
                              [](const Found& x, const Found& y) { return x.key < y.key; });
  };

  std::vector<Key> old;
  old.reserve(_contacts.size());
  for (auto& [k, c] : _contacts) old.push_back(k);
  // Walks copied keys because an exit handler may disable a collider, and Remove then erases from
  // _contacts; a key gone by its turn was dealt with there.
  for (const Key& k : old) {
    if (isNow(k)) continue;
    auto it = _contacts.find(k);
    if (it == _contacts.end()) continue;
    Contact c = it->second;
    _contacts.erase(it);
    DeliverExit(c.a.get(), c.b.get());
  }
  for (Found& f : now) {
    Collider2D* a = f.a.get();
    Collider2D* b = f.b.get();
    // Handlers that ran since the sweep may have destroyed or disabled either side.
    if (!a || !b || !a->registrationId() || !b->registrationId() || Dying(a) || Dying(b)) continue;
    // A collider disabled and enabled again has a new id, so its old key no longer matches and the
    // pair waits for the next Step.
    if (KeyOf(a, b) != f.key || _contacts.count(f.key)) continue;
    _contacts.emplace(f.key, Contact{a, b});
    DeliverEnter(a, b);
  }
}

std::vector<Collider2D*> TriggerSystem::OverlapPointAll(Vector2 point) const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : _colliders)
    if (!Dying(c) && c->OverlapPoint(point)) out.push_back(c);
  // Stable, so colliders at equal z keep their registration order.
  std::stable_sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
    return a->transform()->position().z < b->transform()->position().z;
  });
  return out;
}

}  // namespace engine
