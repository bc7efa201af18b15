/*
 * Builds alpha fades for UI graphics, sprites and canvas groups. The public overloads supply how
 * to read and write alpha, and Fade wraps that in a float tween registered through Tweens::Add.
 * The component serves as both the tween's guard and its target.
 */
#include "engine/tween/FadeTweens.h"

#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/FunctionTweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// The getter and setter only run while the guard (the component itself) lives.
template <class C, class Get, class Set>
TweenHandle Fade(C* component, Get get, Set set, float endAlpha, float duration) {
  if (!component) return {};
  auto tween = std::make_shared<detail::FunctionTweener<float>>(
      [component, get] { return get(*component); }, [component, set](float a) { set(*component, a); }, endAlpha,
      duration, component);
  tween->SetTarget(component);
  return Tweens::Add(std::move(tween));
}

template <class C>
TweenHandle FadeColor(C* component, float endAlpha, float duration) {
  // The colour is read afresh on each write, so red, green and blue changes made during the fade
  // are kept.
  return Fade(
      component, [](C& c) { return c.color().a; }, [](C& c, float a) { c.SetColor(c.color().WithAlpha(a)); },
      endAlpha, duration);
}
}  // namespace

TweenHandle DOFade(Graphic* graphic, float endAlpha, float duration) {
  return FadeColor(graphic, endAlpha, duration);
}

TweenHandle DOFade(SpriteRenderer* renderer, float endAlpha, float duration) {
  return FadeColor(renderer, endAlpha, duration);
}

TweenHandle DOFade(CanvasGroup* group, float endAlpha, float duration) {
  // A canvas group is faded through its own alpha, so it bypasses FadeColor.
  return Fade(
      group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha,
      duration);
}

}  // namespace engine
