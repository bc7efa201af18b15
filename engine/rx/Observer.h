#pragma once
#include <exception>
#include <functional>

#include "engine/core/Engine.h"

namespace engine {

// The three callbacks of a subscription. Any of them may be empty; an error nobody handles goes to
// the engine's error hook.
template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void(std::exception_ptr)> onError;
  std::function<void()> onCompleted;

  void OnNext(const T& v) const {
    if (onNext) onNext(v);
  }
  void OnError(std::exception_ptr e) const {
    if (onError) onError(e);
    else ReportError(e, "unhandled stream error");
  }
  void OnCompleted() const {
    if (onCompleted) onCompleted();
  }
};

}  // namespace engine
