/*
 * Restarts a set of transform shakes on demand and keeps their handles, so a replay, a query or
 * the component's destruction can reach those still running.
 */
#include "engine/tween/FeedbackPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

void FeedbackPlayer::PlayFeedbacks() {
  // A new shake takes its rest position from where the target stands, so the old ones must end
  // first.
  for (TweenHandle& t : _playing) t.Kill(true);
  _playing.clear();
  for (const PositionShake& s : _shakes) {
    Transform* target = s.target.get();
    if (!target) continue;
    _playing.push_back(DOShakePosition(target, s.duration, s.strength, s.vibrato, s.randomness, s.snapping, s.fadeOut)
                           .SetLink(target->gameObject()));
  }
}

bool FeedbackPlayer::IsPlaying() const {
  for (const TweenHandle& t : _playing)
    if (t.IsActive()) return true;
  return false;
}

void FeedbackPlayer::OnDestroy() {
  for (TweenHandle& t : _playing) t.Kill();
  _playing.clear();
}

}  // namespace engine
