#include "collecting/battle/BattleTemplates.h"

#include <memory>

#include "collecting/battle/Attack.h"
#include "data/master/types/MonsterAttackEffect.h"
#include "data/master/types/MonsterAttackEffectExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace Korvane::Scripts::Scenes::Dungeon {

namespace {

// A shot: the Attack on the root, its trigger on a child tagged for the targets.
std::unique_ptr<engine::GameObject> BuildShot(const std::string& name) {
    auto root = engine::GameObject::CreateDetached(name);
    root->AddComponent<Attack>();
    auto* hit = engine::GameObject::Create("Hit", root->transform());
    hit->SetTag(Attack::Tag);
    auto* collider = hit->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(BattleTemplates::ShotRadius);
    return root;
}

} // namespace

std::string BattleTemplates::SoldierAttackPath(int soldierId) {
    return "Prefabs/AttackSoldier_" + std::to_string(soldierId) + ".prefab";
}

void BattleTemplates::Register() {
    using MasterData::Types::MonsterAttackEffect;
    for (int e = static_cast<int>(MonsterAttackEffect::Blow1); e <= static_cast<int>(MonsterAttackEffect::Boss7); ++e) {
        const auto path = MasterData::Types::MonsterAttackEffectExtensions::GetPrefabPath(static_cast<MonsterAttackEffect>(e));
        engine::TemplateRegistry::RegisterGlobal(path, [path] { return BuildShot(path); });
    }
    for (int soldierId = 1; soldierId <= 3; ++soldierId) {
        const auto path = SoldierAttackPath(soldierId);
        engine::TemplateRegistry::RegisterGlobal(path, [path] { return BuildShot(path); });
    }
}

} // namespace Korvane::Scripts::Scenes::Dungeon
