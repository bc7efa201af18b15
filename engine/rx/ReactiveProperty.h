#pragma once
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace engine {

// A value that is also a stream: a subscriber gets the current value at once, then every change.
// Setting a value equal (==) to the current one notifies nobody; SetValueAndForceNotify always does.
// Delivery follows Subject's rules; each notification delivers a copy taken when it starts, so a
// subscriber that sets a new value does not change what the remaining subscribers receive.
template <class T>
class ReactiveProperty : public Observable<T> {
  struct Core;

 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<Core>(std::move(initial))) {}
  // A copy (a component copied from a template) holds the value but none of the subscribers.
  ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;
  ~ReactiveProperty() { _core->Orphan(); }

  const T& Value() const { return _core->value; }
  void SetValue(T value) {
    if (_core->value == value) return;
    SetValueAndForceNotify(std::move(value));
  }
  void SetValueAndForceNotify(T value) {
    _core->value = std::move(value);
    const T snapshot = _core->value;
    _core->Publish(snapshot);
  }
  bool HasObservers() const { return _core->HasObservers(); }

  Observable<T> AsObservable() const { return *this; }

 private:
  struct Core : detail::SubjectCore<T> {
    explicit Core(T v) : value(std::move(v)) {}
    T value;
  };
  explicit ReactiveProperty(std::shared_ptr<Core> core)
      : Observable<T>([core](Observer<T> o) {
          const T current = core->value;
          return core->Add(std::move(o), &current);
        }),
        _core(std::move(core)) {}

  std::shared_ptr<Core> _core;
};

}  // namespace engine
