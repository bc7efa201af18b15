#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A short effect authored on a template: a few punches, each taking one target from its resting
// state to a peak and back, at its own time in the sequence. Initialize takes the resting states
// (again after the targets moved or showed); Play restarts the whole sequence from them, cutting
// a play still running. It dies with its object.
class EffectPlayer : public Component {
 public:
  struct Effect {
    enum class Kind { Scale = 0, Move = 1, Color = 2 };
    Kind kind = Kind::Scale;
    Ref<Transform> transform;  // Scale and Move
    Ref<Graphic> graphic;      // Color
    float at = 0;              // seconds from the start of the sequence
    float duration = 0.2f;     // there and back
    Vector3 amount{1, 1, 1};   // Scale: factor at the peak; Move: offset at the peak
    Color color = Color::white();  // Color: the colour at the peak
    Ease ease = Ease::OutQuad;
  };

  EffectPlayer() = default;
  EffectPlayer(const EffectPlayer& other) : Component(other), _effects(other._effects) {}

  // Template data.
  void AddEffect(const Effect& effect) { _effects.push_back(effect); }
  const std::vector<Effect>& effects() const { return _effects; }

  void Initialize();
  void Play();
  bool IsInitialized() const { return _initialized; }
  bool IsPlaying() const { return _sequence.IsActive() && _sequence.IsPlaying(); }
  // Times Play started a sequence.
  int PlayCount() const { return _playCount; }

 protected:
  void OnDestroy() override;

 private:
  struct Rest {
    Vector3 scale{1, 1, 1};
    Vector3 position{};
    Color color = Color::white();
  };
  void RestoreRest();

  std::vector<Effect> _effects;
  std::vector<Rest> _rest;
  engine::Sequence _sequence;
  bool _initialized = false;
  int _playCount = 0;
};

}  // namespace engine
