/*
 * Forwards timeline building calls from a handle to the SequenceCore behind it. Each call locks
 * the core afresh and returns the handle for chaining, so a chain on an empty or dead sequence
 * runs through without effect. Whether a tween may be placed is decided in the core, which also
 * turns down a null one.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/SequenceCore.h"

namespace engine {

// The handle holds a weak reference to the base type; the cast relies on it having been made for a
// SequenceCore.
std::shared_ptr<detail::SequenceCore> Sequence::Core() const {
  auto t = _core.lock();
  if (!t || !t->IsActive()) return nullptr;
  return std::static_pointer_cast<detail::SequenceCore>(t);
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (auto s = Core()) s->Append(tween.Lock());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (auto s = Core()) s->Join(tween.Lock());
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenHandle& tween) {
  if (auto s = Core()) s->Insert(atPosition, tween.Lock());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = Core()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto s = Core()) s->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto s = Core()) s->AppendCallback(std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> fn) {
  if (auto s = Core()) s->InsertCallback(atPosition, std::move(fn));
  return *this;
}

}  // namespace engine
