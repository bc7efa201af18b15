#pragma once
#include <cstdint>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A tween of one value (as opposed to a sequence): turns a position into eased progress.
class TweenerCore : public TweenCore {
 public:
  using TweenCore::TweenCore;

 protected:
  void Render(int64_t loop, double local, bool atEnd) final;
  // `eased` drives most kinds; `raw` is the linear progress for kinds that ease piece by piece.
  // `increments` counts the cycles already done by an Incremental loop (0 otherwise).
  virtual void Apply(float eased, float raw, int64_t increments) = 0;
};

}  // namespace engine::detail
