#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A tween of nothing that runs an action when its time is up (before its own OnComplete).
class DelayedCallCore final : public TweenCore {
 public:
  DelayedCallCore(double delay, std::function<void()> action) : TweenCore(delay), _action(std::move(action)) {
    SetEase(Ease::Linear, kDefaultOvershoot, 0);
  }

 protected:
  void Render(int64_t, double, bool) override {}
  void OnReachedEnd() override {
    if (_action) Invoke(_action);
  }

 private:
  std::function<void()> _action;
};

}  // namespace engine::detail
