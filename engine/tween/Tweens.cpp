/*
 * Creates tweens and registers them with the current engine's TweenManager, which owns them while
 * callers get weak handles.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/DelayedCallCore.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

// Looked up on every call, not cached, so it follows whichever engine is current.
TweenManager& Tweens::Manager() { return Engine::Current().Service<TweenManager>(); }

TweenHandle Tweens::Add(std::shared_ptr<detail::TweenCore> tween) {
  // Made before the move below, which leaves `tween` null.
  TweenHandle handle(tween);
  Manager().Add(std::move(tween));
  return handle;
}

engine::Sequence Tweens::Sequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  engine::Sequence handle(core);
  // From here the manager keeps the sequence alive; the handle alone would not.
  Manager().Add(std::move(core));
  return handle;
}

TweenHandle Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  auto core = std::make_shared<detail::DelayedCallCore>(delay, std::move(fn));
  core->SetIgnoreTimeScale(ignoreTimeScale);
  return Add(std::move(core));
}

int Tweens::Kill(const void* target, bool complete) { return Manager().Kill(target, complete); }

int Tweens::KillAll(bool complete) { return Manager().KillAll(complete); }

}  // namespace engine
