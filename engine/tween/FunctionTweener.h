#pragma once
#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/ValueTweener.h"

namespace engine::detail {

// A value reached through a getter and a setter. With a guard object, the tween ends once the guard
// is destroyed instead of calling into it.
template <class T>
class FunctionTweener final : public ValueTweener<T> {
 public:
  FunctionTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration,
                  Object* guard = nullptr)
      : ValueTweener<T>(endValue, duration),
        _getter(std::move(getter)),
        _setter(std::move(setter)),
        _guard(guard),
        _guarded(guard != nullptr) {}

 protected:
  bool Read(T& out) override {
    if (_guarded && !_guard) return false;
    out = _getter();
    return true;
  }
  bool Write(const T& value) override {
    if (_guarded && !_guard) return false;
    _setter(value);
    return true;
  }

 private:
  std::function<T()> _getter;
  std::function<void(T)> _setter;
  Ref<Object> _guard;
  bool _guarded;
};

}  // namespace engine::detail
