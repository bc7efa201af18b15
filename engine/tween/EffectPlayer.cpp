/*
 * Plays a set of there-and-back effects as one sequence. Initialize records each target's resting
 * state, and Play puts the targets back to it before building new tweens from it. Because peaks
 * are computed from the recorded state and not the current one, replaying in mid-effect does not
 * drift.
 */
#include "engine/tween/EffectPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {

void EffectPlayer::Initialize() {
  // A play still running would be taken for the resting state.
  if (_initialized) RestoreRest();
  _sequence.Kill();
  _rest.assign(_effects.size(), Rest{});
  for (std::size_t i = 0; i < _effects.size(); ++i) {
    const Effect& e = _effects[i];
    if (Transform* t = e.transform.get()) {
      _rest[i].scale = t->localScale();
      _rest[i].position = t->localPosition();
    }
    if (Graphic* g = e.graphic.get()) _rest[i].color = g->color();
  }
  _initialized = true;
}

void EffectPlayer::RestoreRest() {
  // Effects added since the last Initialize have no recorded state, so both sizes bound the loop.
  // Only the property an effect animates is written back.
  for (std::size_t i = 0; i < _effects.size() && i < _rest.size(); ++i) {
    const Effect& e = _effects[i];
    if (Transform* t = e.transform.get()) {
      if (e.kind == Effect::Kind::Scale) t->SetLocalScale(_rest[i].scale);
      if (e.kind == Effect::Kind::Move) t->SetLocalPosition(_rest[i].position);
    }
    if (Graphic* g = e.graphic.get(); g && e.kind == Effect::Kind::Color) g->SetColor(_rest[i].color);
  }
}

void EffectPlayer::Play() {
  // Only the first Play records the resting state; after moving a target, call Initialize again or
  // it returns to the old place.
  if (!_initialized) Initialize();
  _sequence.Kill();
  RestoreRest();
  engine::Sequence sequence = Tweens::Sequence();
  for (std::size_t i = 0; i < _effects.size(); ++i) {
    const Effect& e = _effects[i];
    const Rest rest = _rest[i];
    // With at 0.5 and duration 0.2, the way out starts at 0.5 and the way back at 0.6.
    const float half = e.duration * 0.5f;
    TweenHandle there, back;
    switch (e.kind) {
      case Effect::Kind::Scale:
        // Moves on to the next effect, so a missing target does not stop the others.
        if (!e.transform) continue;
        there = DOScale(e.transform.get(),
                        Vector3{rest.scale.x * e.amount.x, rest.scale.y * e.amount.y, rest.scale.z * e.amount.z}, half);
        back = DOScale(e.transform.get(), rest.scale, half);
        break;
      case Effect::Kind::Move:
        if (!e.transform) continue;
        there = DOLocalMove(e.transform.get(), rest.position + e.amount, half);
        back = DOLocalMove(e.transform.get(), rest.position, half);
        break;
      case Effect::Kind::Color: {
        // The lambdas outlive this loop, so they hold their own Ref and test it on each call.
        Ref<Graphic> graphic = e.graphic;
        if (!graphic) continue;
        auto get = [graphic] { return graphic ? graphic->color() : Color::white(); };
        auto set = [graphic](Color c) {
          if (graphic) graphic->SetColor(c);
        };
        there = Tweens::To(get, set, e.color, half);
        back = Tweens::To(get, set, rest.color, half);
        break;
      }
    }
    there.SetEase(e.ease);
    back.SetEase(e.ease);
    sequence.Insert(e.at, there);
    sequence.Insert(e.at + half, back);
  }
  sequence.SetLink(gameObject());
  _sequence = sequence;
  ++_playCount;
}

void EffectPlayer::OnDestroy() { _sequence.Kill(); }

}  // namespace engine
