/*
 * Runs a particle effect on the CPU and turns its live particles into screen-facing quads. Play
 * seeds the random stream and starts the cycle clock; Simulate, called from Update, ages and moves
 * particles, drops the expired ones, then advances the clock and emits through EmitOver and Emit.
 * AppendDrawCommands later reads the resulting positions and colours without changing them.
 * `_playing` covers the whole run, while `_emitting` ends earlier for a one-shot whose last
 * particles are still alive.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawMath.h"

namespace engine {

namespace {
// Automatic particle seeds: a per-run sequence, so runs replay while the game's random streams
// stay untouched by effects.
struct ParticleSeeds : EngineService {
  GlobalRandom sequence{0x5eed};
};

constexpr float DegToRad = 3.14159265358979f / 180.f;
}  // namespace

// Copies the settings but not the run state: live particles, clock, emission carry, random stream
// and play flags start afresh. A new setting must be added to this list, or copies silently get
// its default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      _duration(other._duration),
      _loop(other._loop),
      _playOnAwake(other._playOnAwake),
      _maxParticles(other._maxParticles),
      _space(other._space),
      _startLifetime(other._startLifetime),
      _startSpeed(other._startSpeed),
      _startSize(other._startSize),
      _startColorMin(other._startColorMin),
      _startColorMax(other._startColorMax),
      _gravity(other._gravity),
      _rateOverTime(other._rateOverTime),
      _bursts(other._bursts),
      _shapeRadius(other._shapeRadius),
      _emitAngle(other._emitAngle),
      _emitSpread(other._emitSpread),
      _fadeOverLifetime(other._fadeOverLifetime),
      _endAlpha(other._endAlpha),
      _sprite(other._sprite),
      _randomSeed(other._randomSeed),
      _useAutoRandomSeed(other._useAutoRandomSeed) {}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
  // Without a game object there is no hierarchy to search, so the call falls back to this system
  // alone.
  if (!withChildren || !gameObject()) {
    fn(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps._particles.clear(); });
}

void ParticleSystem::PlaySelf() {
  // A system still emitting is left undisturbed. A one-shot that has finished emitting passes this
  // test and restarts, keeping the particles still alive.
  if (_playing && _emitting) return;
  const uint32_t seed =
      _useAutoRandomSeed ? Engine::Current().Service<ParticleSeeds>().sequence.NextUInt() : _randomSeed;
  // Reseeding at each start makes a system with a fixed seed draw the same random sequence again.
  _random.InitState(static_cast<int32_t>(seed));
  _playing = true;
  _emitting = true;
  _time = 0;
  _emitCarry = 0;
  // Reserves room for at most 256 particles up front; a larger limit lets the vector grow when
  // needed.
  if (_particles.capacity() < static_cast<size_t>(std::min(_maxParticles, 256)))
    _particles.reserve(static_cast<size_t>(std::min(_maxParticles, 256)));
}

// Particles that are not cleared live on, because Simulate ages and moves them whatever the play
// flags say.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  _emitting = false;
  _playing = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) _particles.clear();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (_playOnAwake) {
    _particles.clear();
    // Clearing the flag gets past PlaySelf's early return, so enabling again restarts an effect
    // that was cut off while emitting.
    _playing = false;
    PlaySelf();
  }
}

void ParticleSystem::Update() { Simulate(Engine::Current().deltaTime()); }

void ParticleSystem::Emit(int count) {
  const float spread = std::clamp(_emitSpread, 0.f, 360.f);
  Vector2 origin{};
  Affine2D toWorld{};
  // World-space particles are mapped once, at birth, so later moves of the transform leave them
  // behind. Local ones stay in the system's space and are mapped when drawn.
  const bool world = _space == ParticleSystemSimulationSpace::World && transform();
  if (world) toWorld = drawmath::LocalToWorld(transform());
  // Particles over the limit are dropped, not held back for a later step.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
    Particle p;
    // The spread is centred on the emit angle: 90 with a spread of 60 covers 60 to 120 degrees.
    // The order of the random draws from here to the colour is part of what a fixed seed
    // reproduces, so reordering them changes such effects.
    const float angle = (_emitAngle + (_random.Value() - 0.5f) * spread) * DegToRad;
    const Vector2 dir{std::cos(angle), std::sin(angle)};
    const float speed = _random.Range(_startSpeed.min, _startSpeed.max);
    p.position = origin + dir * _shapeRadius;
    p.velocity = dir * speed;
    p.size = _random.Range(_startSize.min, _startSize.max);
    // The floor keeps the division by lifetime in Simulate away from zero.
    p.lifetime = std::max(0.0001f, _random.Range(_startLifetime.min, _startLifetime.max));
    p.startColor = Color::Lerp(_startColorMin, _startColorMax, _random.Value());
    p.color = p.startColor;
    if (world) {
      p.position = toWorld.MultiplyPoint(p.position);
      p.velocity = toWorld.MultiplyVector(p.velocity);
    }
    _particles.push_back(p);
  }
}

// Emission due in the cycle interval [from, to).
void ParticleSystem::EmitOver(float from, float to) {
  // The half-open interval fires a burst on the border of two steps once, in the later one.
  int due = 0;
  for (const Burst& b : _bursts)
    if (b.time >= from && b.time < to) due += b.count;
  // The fraction is carried between steps, so low rates still emit. At 10 per second and steps of
  // 0.016 s each step adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
  _emitCarry += _rateOverTime * (to - from);
  const int fromRate = static_cast<int>(_emitCarry);
  _emitCarry -= static_cast<float>(fromRate);
  Emit(due + fromRate);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  // Age and move what is alive first, so particles born this step start at their origin.
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity += _gravity * dt;
    p.position += p.velocity * dt;
    float a = p.startColor.a;
    if (_fadeOverLifetime) {
      const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
      // Goes linearly from the full start alpha to `_endAlpha` times it: with `_endAlpha` 0.2,
      // half the lifetime gives a factor of 0.6.
      a *= 1.f + (_endAlpha - 1.f) * t;
    }
    p.color = p.startColor.WithAlpha(a);
  }
  // Removing the expired before emitting frees their places under `_maxParticles` in the same
  // step.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (_playing && _emitting) {
    float remaining = dt;
    // A long step spans whole cycles; past a bound the extra cycles are dropped, not emitted.
    for (int cycles = 0; remaining > 0 && cycles < 64; ++cycles) {
      // Cuts the step at the cycle's end. With a duration of 1, a clock at 0.9 and dt 0.25, it
      // emits over 0.9 to 1, then over 0 to 0.15. A looping system of zero duration makes no
      // progress here, and the cycle bound is what ends the loop.
      const float step = std::min(remaining, _duration - _time);
      const float to = _time + step;
      if (to >= _duration) {
        EmitOver(_time, _duration);
        if (!_loop) {
          _time = _duration;
          // `_playing` stays set until the last particle is gone, which the end of this method
          // checks.
          _emitting = false;
          break;
        }
        _time = 0;
      } else {
        EmitOver(_time, to);
        _time = to;
      }
      remaining -= step;
    }
  }
  if (_playing && !_emitting && _particles.empty()) _playing = false;
}

}  // namespace engine

namespace engine {

void ParticleSystem::AppendDrawCommands(DrawList& list, const Affine2D& worldToScreen, const Material& material) const {
  if (_particles.empty()) return;
  const bool local = _space == ParticleSystemSimulationSpace::Local;
  // World-space particles already hold world positions, so the system's own transform must not be
  // applied again.
  const Affine2D m = local ? worldToScreen * drawmath::LocalToWorld(transform()) : worldToScreen;
  // Particles face the screen: only the size of the mapping matters, not its rotation.
  const float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  const Color materialColor = material.color();
  const Vector2 offset = material.mainTextureOffset();
  const float w = static_cast<float>(list.width), sh = static_cast<float>(list.height);
  for (const Particle& p : _particles) {
    const Color c = p.color * materialColor;
    if (c.a <= 0) continue;
    const Vector3 centre = m.MultiplyPoint(p.position);
    // Half the size in pixels: size 2 at 50 pixels per unit gives 50, a quad 100 wide.
    const float hx = p.size * 0.5f * sx, hy = p.size * 0.5f * sy;
    DrawCommand cmd;
    // Corners run clockwise from the top left with y down, the order ScrolledUvs fills the UVs in.
    cmd.corners[0] = {centre.x - hx, centre.y - hy};
    cmd.corners[1] = {centre.x + hx, centre.y - hy};
    cmd.corners[2] = {centre.x + hx, centre.y + hy};
    cmd.corners[3] = {centre.x - hx, centre.y + hy};
    if (drawmath::OffScreen(cmd.corners, w, sh)) continue;
    drawmath::ScrolledUvs(offset, cmd.uvs);
    // The command holds a bare pointer, so the sprite must outlive the command's use.
    cmd.sprite = _sprite.get();
    cmd.color = c;
    cmd.source = this;
    list.commands.push_back(cmd);
  }
}

}  // namespace engine
