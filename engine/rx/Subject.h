#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"

namespace engine {

namespace detail {

// The subscriber list behind a Subject or ReactiveProperty. Observables made from the subject share
// it, so it outlives a subject destroyed in the middle of its own delivery.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
 public:
  struct Entry {
    uint64_t id;
    Observer<T> observer;
    std::shared_ptr<DisposableCore> disposable;
    bool live = true;
    uint64_t endedAt = 0;  // DeliveryClock stamp of a removal during a delivery; 0 ends it for good
  };

  // Subscribes; when `initial` is given it goes to the new subscriber alone, at once.
  Disposable Add(Observer<T> observer, const T* initial = nullptr) {
    if (_stopped) {
      if (_error) observer.OnError(_error);
      else observer.OnCompleted();
      return {};
    }
    if (_orphaned) return {};
    const uint64_t id = _nextId++;
    auto core = std::make_shared<DisposableCore>();
    std::weak_ptr<SubjectCore> weak = this->shared_from_this();
    core->SetAction([weak, id] {
      if (auto self = weak.lock()) self->Remove(id);
    });
    _entries.push_back(std::unique_ptr<Entry>(new Entry{id, std::move(observer), core}));
    if (initial) {
      auto keep = this->shared_from_this();
      Entry* e = _entries.back().get();
      ++_depth;
      Deliver(*e, *initial);
      EndDelivery();
    }
    return Disposable(std::move(core));
  }

  void Remove(uint64_t id) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i]->id != id) continue;
      if (_depth > 0) {
        Entry& e = *_entries[i];
        if (e.live) {  // an entry ended by completion stays ended for good
          e.live = false;
          e.endedAt = DeliveryClock::EndStamp();
        }
        _dirty = true;
      } else {
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }

  // To the subscribers present now, in subscription order, each of them even when an earlier one
  // disposes it meanwhile. A publish from inside a delivery is delivered at once (depth first), to
  // the subscribers present when it starts; later subscribers do not get the value being delivered.
  void Publish(const T& v) {
    if (_stopped || _entries.empty()) return;
    auto keep = this->shared_from_this();
    const std::size_t n = _entries.size();
    ++_depth;
    DeliveryClock::Scope delivery;
    for (std::size_t i = 0; i < n; ++i) {
      Entry& e = *_entries[i];  // no entry is erased while a delivery runs
      if (e.live || DeliveryClock::StillCalled(e.endedAt)) Deliver(e, v);
    }
    EndDelivery();
  }

  void Finish(std::exception_ptr error) {
    if (_stopped) return;
    auto keep = this->shared_from_this();
    _stopped = true;
    _error = error;
    const std::size_t n = _entries.size();
    ++_depth;
    for (std::size_t i = 0; i < n; ++i) {
      Entry& e = *_entries[i];
      e.endedAt = 0;  // after the end, not even a running delivery calls OnNext
      if (!e.live) continue;
      e.live = false;
      try {
        if (error) e.observer.OnError(error);
        else e.observer.OnCompleted();
      } catch (...) {
        ReportError(std::current_exception(), "stream subscriber");
      }
      if (auto d = std::move(e.disposable)) d->Dispose();
    }
    _dirty = true;
    EndDelivery();
  }

  // The subject is gone: its subscribers are dropped silently.
  void Orphan() {
    _orphaned = true;
    auto keep = this->shared_from_this();
    std::vector<std::shared_ptr<DisposableCore>> ends;
    for (auto& e : _entries) {
      e->endedAt = 0;
      if (!e->live) continue;
      e->live = false;
      if (e->disposable) ends.push_back(std::move(e->disposable));
    }
    _dirty = true;
    if (_depth == 0) Compact();
    for (auto& d : ends) d->Dispose();
  }

  bool HasObservers() const {
    for (auto& e : _entries)
      if (e->live) return true;
    return false;
  }
  bool IsStopped() const { return _stopped; }

 private:
  void Deliver(Entry& e, const T& v) {
    try {
      e.observer.OnNext(v);
    } catch (...) {
      // One failing subscriber does not starve the others.
      ReportError(std::current_exception(), "stream subscriber");
    }
  }
  void EndDelivery() {
    if (--_depth == 0 && _dirty) Compact();
  }
  void Compact() {
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return !e->live; });
    _dirty = false;
  }

  std::vector<std::unique_ptr<Entry>> _entries;
  uint64_t _nextId = 1;
  int _depth = 0;
  bool _dirty = false;
  bool _stopped = false;
  bool _orphaned = false;
  std::exception_ptr _error;
};

}  // namespace detail

// A stream that code pushes values into. Delivery is synchronous, in subscription order, to the
// subscribers present when the delivery starts:
//  - a value published from inside a delivery is delivered at once, depth first;
//  - a subscriber added during a delivery does not get the value being delivered, only later ones;
//  - a subscriber disposed during a delivery still gets the value being delivered (and those of
//    the deliveries it is nested in), then nothing more; one whose object was freed outright
//    meanwhile (DestroyImmediate) is not called again;
//  - an exception from a subscriber goes to the error hook and delivery goes on.
// After OnCompleted/OnError, new subscribers get that end at once. Destroying a subject drops its
// subscribers silently (no completion), also in the middle of a delivery.
template <class T>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<detail::SubjectCore<T>>()) {}
  // A copy (a component copied from a template) is a fresh subject without subscribers.
  Subject(const Subject&) : Subject() {}
  Subject& operator=(const Subject&) = delete;
  ~Subject() { _core->Orphan(); }

  void OnNext(const T& value) { _core->Publish(value); }
  void OnNext()
    requires std::is_same_v<T, Unit>
  {
    _core->Publish(Unit{});
  }
  void OnError(std::exception_ptr e) {
    _core->Finish(e ? e : std::make_exception_ptr(std::runtime_error("stream failed")));
  }
  void OnCompleted() { _core->Finish(nullptr); }
  bool HasObservers() const { return _core->HasObservers(); }

  Observable<T> AsObservable() const { return *this; }

 private:
  explicit Subject(std::shared_ptr<detail::SubjectCore<T>> core)
      : Observable<T>([core](Observer<T> o) { return core->Add(std::move(o)); }), _core(std::move(core)) {}
  std::shared_ptr<detail::SubjectCore<T>> _core;
};

}  // namespace engine
