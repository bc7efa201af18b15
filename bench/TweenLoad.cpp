/*
 * Lays objects out on a grid 40 wide and gives each one endless tween. Kind, ease and duration all
 * follow from the index, so equal counts build equal loads.
 */
#include "bench/TweenLoad.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void AddTweenLoad(int count) {
  using namespace engine;
  static constexpr Ease kEases[] = {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutBounce};
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("tween load");
    Transform* t = go->transform();
    t->SetLocalPosition({static_cast<float>(i % 40) * 18, static_cast<float>(i / 40) * 18, 0});
    // Runs from 0.5 to 2 s in steps of 0.25. As 4 kinds, 5 eases and 7 durations share no factor,
    // their combinations repeat only after 140 objects.
    const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
    TweenHandle h;
    switch (i % 4) {
      case 0:
        h = DOLocalMove(t, {30, 40, 0}, duration).SetRelative().SetLoops(-1, LoopType::Yoyo);
        break;
      case 1:
        h = DOLocalMoveY(t, 25, duration).SetRelative().SetLoops(-1, LoopType::Yoyo);
        break;
      case 2:
        h = DOScale(t, 1.3f, duration).SetLoops(-1, LoopType::Yoyo);
        break;
      default:
        h = DOLocalRotate(t, {0, 0, 360}, duration, RotateMode::FastBeyond360).SetRelative().SetLoops(-1);
        break;
    }
    h.SetEase(kEases[i % 5]).SetLink(go);
  }
}
