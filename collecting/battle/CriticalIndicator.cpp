/*
 * Pops a picture up over a monster when a soldier with the advantage over its type hits it. Awake
 * hides the picture and subscribes to the monster's damage; OnDamage filters the hits and PopUp
 * builds the rise, the pause and the fade as one tween.
 */
#include "collecting/battle/CriticalIndicator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void CriticalIndicator::SetParts(Monster* monster, engine::Image* criticalImage) {
    _monster = monster;
    _criticalImage = criticalImage;
}

bool CriticalIndicator::IsCritical(const Attack& attack, const Monster& monster) {
    const auto& soldier = attack.GetPartyAttacker();
    // An attack without a party attacker is never critical.
    return soldier && soldier->AdvantageMonsterType() == monster.GetParameter().MonsterType;
}

void CriticalIndicator::Awake() {
    if (_criticalImage) {
        _canvasGroup = _criticalImage->GetComponent<engine::CanvasGroup>();
        _criticalImage->gameObject()->SetActive(false);
    }
    if (_monster) _monster->OnDamage.Subscribe([this](Attack* attack) { OnDamage(attack); }).AddTo(this);
}

void CriticalIndicator::OnDamage(Attack* attack) {
    // A hit during a running pop-up is ignored, so rapid hits do not restart it.
    if (!attack || !_monster || _tween.IsPlaying()) return;
    if (!IsCritical(*attack, *_monster)) return;
    PopUp(attack->GetPartyAttacker()->SoldierId());
}

void CriticalIndicator::PopUp(int soldierId) {
    if (!_criticalImage) return;
    if (!_isInitialized) {
        _criticalImage->SetSprite(Utility::SpriteManager::GetAtlasSprite("critical_" + std::to_string(soldierId)));
        _isInitialized = true;
    }
    _tween.Kill();
    engine::Transform* t = _criticalImage->transform();
    _criticalImage->gameObject()->SetActive(true);
    const engine::Vector3 p = t->localPosition();
    // Starts 30 units below the resting height of 0, which the first tween then climbs to; x and z
    // stay as they were.
    t->SetLocalPosition({p.x, -30, p.z});
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOLocalMoveY(t, 0, 0.2f).SetEase(engine::Ease::OutQuad)).AppendInterval(0.1f);
    if (_canvasGroup) sequence.Append(engine::DOFade(_canvasGroup.get(), 0, 0.2f).SetEase(engine::Ease::InCubic));
    else sequence.AppendInterval(0.2f);
    sequence.SetLink(gameObject());
    _tween = sequence;
}

} // namespace Korvane::Scripts::Scenes::Dungeon
