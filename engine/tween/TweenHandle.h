#pragma once
#include <memory>
#include <utility>

#include "engine/tween/TweenControls.h"

namespace engine {

// A weak handle to any tween or sequence; an empty one behaves as a dead tween.
class TweenHandle : public TweenControls<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
  // Any other handle (a Sequence) converts.
  template <class Other>
  TweenHandle(const TweenControls<Other>& other) : TweenControls(other.Lock()) {}  // NOLINT
};

}  // namespace engine
