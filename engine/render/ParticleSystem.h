#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GlobalRandom.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };

// A small CPU particle emitter, simulated in Update on scaled time and drawn as square quads
// (its sprite, else a solid square) in its sorting layer, oldest first.
//
// A cycle lasts duration() seconds: particles are emitted at rateOverTime per second and in the
// bursts listed (each at its time within the cycle). A looping system starts a new cycle at the
// end of each; a one-shot one stops emitting and stops playing once its last particle died.
// Each particle starts at a random point on a circle of shapeRadius around the emitter, moving
// outwards within emitSpread degrees around emitAngle (90 = up) at a random start speed, with a
// random start size, lifetime and colour (a random blend of the two start colours); gravity
// accelerates it, and with fadeOverLifetime its alpha falls linearly to endAlpha at its death.
// Randomness is seeded: a fixed randomSeed replays the same particles on each Play; the automatic
// seed is taken from a per-run sequence, so a run is reproducible and the game's own random
// streams are untouched.
class ParticleSystem : public Renderer {
 public:
  struct Range {
    float min = 0, max = 0;
    constexpr Range() = default;
    constexpr Range(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a range of one value
    constexpr Range(float lo, float hi) : min(lo), max(hi) {}
  };
  struct Burst {
    float time = 0;
    int count = 0;
  };
  struct Particle {
    Vector2 position;  // local to the emitter, or world, by the simulation space
    Vector2 velocity;
    float size = 1;
    Color startColor;
    Color color;
    float lifetime = 1;
    float age = 0;
  };

  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);

  // ---- playback ----
  // Starts a stopped system from the beginning of a cycle; a playing one goes on.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes every live particle; playback goes on.
  void Clear(bool withChildren = true);
  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _playing && _emitting; }
  bool isStopped() const { return !_playing && _particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds into the current cycle.
  float time() const { return _time; }
  const std::vector<Particle>& particles() const { return _particles; }

  // ---- settings ----
  float duration() const { return _duration; }
  void SetDuration(float d) { _duration = d > 0.0001f ? d : 0.0001f; }
  bool loop() const { return _loop; }
  void SetLoop(bool l) { _loop = l; }
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool p) { _playOnAwake = p; }
  int maxParticles() const { return _maxParticles; }
  void SetMaxParticles(int n) { _maxParticles = n < 0 ? 0 : n; }
  ParticleSystemSimulationSpace simulationSpace() const { return _space; }
  void SetSimulationSpace(ParticleSystemSimulationSpace s) { _space = s; }

  Range startLifetime() const { return _startLifetime; }
  void SetStartLifetime(Range r) { _startLifetime = r; }
  Range startSpeed() const { return _startSpeed; }
  void SetStartSpeed(Range r) { _startSpeed = r; }
  Range startSize() const { return _startSize; }
  void SetStartSize(Range r) { _startSize = r; }
  Color startColorMin() const { return _startColorMin; }
  Color startColorMax() const { return _startColorMax; }
  void SetStartColor(Color c) { _startColorMin = _startColorMax = c; }
  void SetStartColor(Color a, Color b) {
    _startColorMin = a;
    _startColorMax = b;
  }
  Vector2 gravity() const { return _gravity; }
  void SetGravity(Vector2 g) { _gravity = g; }

  float rateOverTime() const { return _rateOverTime; }
  void SetRateOverTime(float r) { _rateOverTime = r < 0 ? 0 : r; }
  const std::vector<Burst>& bursts() const { return _bursts; }
  void SetBursts(std::vector<Burst> b) { _bursts = std::move(b); }

  float shapeRadius() const { return _shapeRadius; }
  void SetShapeRadius(float r) { _shapeRadius = r; }
  float emitAngle() const { return _emitAngle; }
  void SetEmitAngle(float degrees) { _emitAngle = degrees; }
  float emitSpread() const { return _emitSpread; }
  void SetEmitSpread(float degrees) { _emitSpread = degrees; }

  bool fadeOverLifetime() const { return _fadeOverLifetime; }
  float endAlpha() const { return _endAlpha; }
  void SetFadeOverLifetime(bool on, float endAlpha = 0) {
    _fadeOverLifetime = on;
    _endAlpha = endAlpha;
  }

  const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<const Sprite> s) { _sprite = std::move(s); }

  uint32_t randomSeed() const { return _randomSeed; }
  // A fixed seed; turns the automatic seed off.
  void SetRandomSeed(uint32_t seed) {
    _randomSeed = seed;
    _useAutoRandomSeed = false;
  }
  bool useAutoRandomSeed() const { return _useAutoRandomSeed; }
  void SetUseAutoRandomSeed(bool a) { _useAutoRandomSeed = a; }

  // Advances the simulation by `dt` seconds (what Update does with the scaled frame time).
  void Simulate(float dt);

  void AppendDrawCommands(DrawList& list, const Affine2D& worldToScreen, const Material& material) const override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void Emit(int count);
  void EmitOver(float from, float to);
  template <class Fn>
  void ForSelfAndChildren(bool withChildren, Fn fn);

  // settings
  float _duration = 5;
  bool _loop = true;
  bool _playOnAwake = true;
  int _maxParticles = 1000;
  ParticleSystemSimulationSpace _space = ParticleSystemSimulationSpace::Local;
  Range _startLifetime{5};
  Range _startSpeed{5};
  Range _startSize{1};
  Color _startColorMin = Color::white();
  Color _startColorMax = Color::white();
  Vector2 _gravity{};
  float _rateOverTime = 10;
  std::vector<Burst> _bursts;
  float _shapeRadius = 0;
  float _emitAngle = 90;
  float _emitSpread = 360;
  bool _fadeOverLifetime = false;
  float _endAlpha = 0;
  std::shared_ptr<const Sprite> _sprite;
  uint32_t _randomSeed = 0;
  bool _useAutoRandomSeed = true;

  // state
  bool _playing = false;
  bool _emitting = false;
  float _time = 0;
  float _emitCarry = 0;
  GlobalRandom _random;
  std::vector<Particle> _particles;
};

}  // namespace engine
