#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/FunctionTweener.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenMath.h"

namespace engine {

// Making and finding the current run's tweens. Every tween starts playing on its own and first moves
// in the next tween phase of the frame loop, where it also reads its start value.
class Tweens {
 public:
  // A value reached through `getter` and `setter`: float, double, int, int64_t, Vector2, Vector3 or
  // Color (taken from what the getter returns). Whole numbers round to the nearest.
  template <class Getter, class Setter, class End>
  static TweenHandle To(Getter getter, Setter setter, End endValue, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    static_assert(detail::TweenMath::Supports<T>, "no tween for this value type");
    return Add(std::make_shared<detail::FunctionTweener<T>>(std::function<T()>(std::move(getter)),
                                                            std::function<void(T)>(std::move(setter)),
                                                            static_cast<T>(endValue), duration));
  }

  static engine::Sequence Sequence();

  // Runs `fn` after `delay` seconds, on scaled time unless `ignoreTimeScale`. A handle like any
  // tween's: SetLink it to an object to drop the call with the object.
  static TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale);

  // Kills the tweens (not those inside sequences) whose target is `target`; returns how many.
  static int Kill(const void* target, bool complete = false);
  static int KillAll(bool complete = false);

  static TweenManager& Manager();
  // Hands a newly made tween to the current run.
  static TweenHandle Add(std::shared_ptr<detail::TweenCore> tween);
};

}  // namespace engine
