#pragma once
#include <functional>
#include <memory>

#include "engine/tween/TweenControls.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// A handle to a timeline of tweens (made by Tweens::Sequence()). A tween put in a sequence belongs to
// it from then on: it plays, loops, pauses and dies with the sequence. Everything is placed before the
// sequence's first update; placing afterwards is ignored.
class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;

  // At the current end of the timeline.
  Sequence& Append(const TweenHandle& tween);
  // At the same start as the last tween, interval or callback placed.
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float atPosition, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  // Pushes everything placed so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atPosition, std::function<void()> fn);

 private:
  friend class Tweens;
  explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
  std::shared_ptr<detail::SequenceCore> Core() const;
};

}  // namespace engine
