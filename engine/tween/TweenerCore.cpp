/*
 * Divides local time by the cycle length, guarding zero length, and passes eased progress to
 * Apply.
 */
#include "engine/tween/TweenerCore.h"

namespace engine::detail {

void TweenerCore::Render(int64_t loop, double local, bool atEnd) {
  float t = _duration > 0 ? static_cast<float>(local / _duration) : (atEnd ? 1.f : 0.f);
  Apply(Eased(t), t, _loopType == LoopType::Incremental ? loop : 0);
}

}  // namespace engine::detail
