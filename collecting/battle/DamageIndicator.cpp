/*
 * Spawns floating damage numbers by cloning a hidden label. SetParts has to run before Awake for
 * the template to be hidden; each Show then activates its own clone, which one tween sequence
 * moves, pulses, fades and destroys.
 */
#include "collecting/battle/DamageIndicator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void DamageIndicator::SetParts(engine::Label* labelOriginal, Monster* monster) {
    _labelOriginal = labelOriginal;
    _monster = monster;
}

void DamageIndicator::Awake() {
    if (_labelOriginal) _labelOriginal->gameObject()->SetActive(false);
}

engine::Label* DamageIndicator::Show(AttackPower power, engine::Vector2 offset) {
    if (!_labelOriginal) return nullptr;
    auto* label = engine::GameObject::Instantiate(*_labelOriginal.get(), _labelOriginal->transform()->parent());
    label->SetText(std::to_string(power.GetValue()));
    label->gameObject()->SetActive(true);
    engine::Transform* t = label->transform();
    // Starts from the template's local position, which fits because the clone shares its parent.
    const engine::Vector3 start = _labelOriginal->transform()->localPosition() + engine::Vector3{offset.x, offset.y, 0};
    t->SetLocalPosition(start);
    engine::Ref<engine::GameObject> go = label->gameObject();
    auto sequence = engine::Tweens::Sequence();
    // The rise takes 0.7 s; the pulse runs beside it from 0, two legs of 0.175 s up and back, and
    // the fade follows from 0.7 to 0.9 s.
    sequence.Append(engine::DOLocalMoveY(t, start.y + RiseUnits, RiseSeconds).SetEase(engine::Ease::OutCubic))
        .Insert(0, engine::DOScale(t, PulseScale, RiseSeconds / 4).SetLoops(2, engine::LoopType::Yoyo))
        .Append(engine::DOFade(label, 0, 0.2f))
        .AppendCallback([go] {
            if (go) engine::GameObject::Destroy(go.get());
        })
        .SetLink(label->gameObject());
    return label;
}

} // namespace Korvane::Scripts::Scenes::Dungeon
