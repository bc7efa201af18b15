#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Plays a sequence of effects set up in a template, all at once, each on the game clock. The one
// kind the game needs: a shake of a transform's local position.
class FeedbackPlayer : public Component {
 public:
  struct PositionShake {
    Ref<Transform> target;
    float duration = 0.2f;
    float strength = 10;
    int vibrato = 30;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
  };

  FeedbackPlayer() = default;
  FeedbackPlayer(const FeedbackPlayer& other) : Component(other), _shakes(other._shakes) {}

  void AddShake(const PositionShake& shake) { _shakes.push_back(shake); }
  const std::vector<PositionShake>& shakes() const { return _shakes; }

  // Starts every effect; one still playing is ended where it began first, so shakes never drift.
  void PlayFeedbacks();
  bool IsPlaying() const;

 protected:
  void OnDestroy() override;

 private:
  std::vector<PositionShake> _shakes;
  std::vector<TweenHandle> _playing;
};

}  // namespace engine
