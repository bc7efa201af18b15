#include "collecting/battle/BattleTemplates.h"

#include <memory>

#include "collecting/battle/Attack.h"
#include "collecting/battle/AttackTarget.h"
#include "collecting/battle/Attacker.h"
#include "collecting/battle/BattleCharacters.h"
#include "collecting/battle/BattlePartyMember.h"
#include "collecting/battle/DropItem.h"
#include "collecting/battle/DungeonItemBasket.h"
#include "collecting/battle/HealingTarget.h"
#include "collecting/battle/Health.h"
#include "collecting/battle/MonsterItemSpawner.h"
#include "collecting/battle/PlayerMover.h"
#include "data/master/MD.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SpriteManager.h"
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

engine::SpriteRenderer* AddPicture(engine::GameObject* go, const std::string& sprite, int order) {
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// The trigger a shot of the other side must reach.
AttackTarget* AddHitArea(engine::GameObject* root, Attack::TargetType accept, float radius) {
    auto* hit = engine::GameObject::Create("HitArea", root->transform());
    auto* target = hit->AddComponent<AttackTarget>(accept);
    auto* collider = hit->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(radius);
    return target;
}

std::unique_ptr<engine::GameObject> BuildBattler(int soldierId) {
    const int characterId = MasterData::MD::Soldier().GetData(soldierId).CharacterId();
    auto root = engine::GameObject::CreateDetached("Battler_" + std::to_string(soldierId));
    auto* member = root->AddComponent<BattlePartyMember>();
    auto* health = root->AddComponent<Health>();
    auto* attacker = root->AddComponent<Attacker>(BattleTemplates::SoldierAttackPath(soldierId));
    AddPicture(root.get(), "battler_" + std::to_string(characterId) + "_right_1", 3);
    AttackTarget* hitArea = AddHitArea(root.get(), Attack::TargetType::Party, 40);
    auto* healingTarget = hitArea->gameObject()->AddComponent<HealingTarget>();
    member->SetParts(attacker, hitArea, healingTarget, health);
    return root;
}

std::unique_ptr<engine::GameObject> BuildMonster(int monsterId) {
    const bool boss = MasterData::MD::Monster().GetData(monsterId).SpawnCategory() == MasterData::Types::SpawnCategory::Boss;
    auto root = engine::GameObject::CreateDetached("Monster_" + std::to_string(monsterId));
    auto* monster = root->AddComponent<Monster>();
    auto* health = root->AddComponent<Health>();
    auto* attacker = root->AddComponent<Attacker>();
    AddPicture(root.get(), "monster_" + std::to_string(monsterId) + "_idle_1", 3);
    auto* target = AddHitArea(root.get(), Attack::TargetType::Monsters, boss ? 110.0f : 60.0f);
    monster->SetParts(attacker, target, health);
    root->AddComponent<MonsterItemSpawner>()->SetParts(monster, target);
    return root;
}

std::unique_ptr<engine::GameObject> BuildDropItem() {
    auto root = engine::GameObject::CreateDetached("DropItem");
    auto* item = root->AddComponent<DropItem>();
    auto* renderer = AddPicture(root.get(), "", 2);
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(28);
    item->SetParts(renderer, collider);
    return root;
}

engine::RectTransform* AddArea(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetLocalPosition({at.x, at.y, 0});
    return rect;
}

std::unique_ptr<engine::GameObject> BuildBattleCharacters() {
    auto root = engine::GameObject::CreateDetached("BattleCharacters");
    auto* characters = root->AddComponent<BattleCharacters>();

    auto* playerObject = engine::GameObject::Create("Player", root->transform());
    playerObject->transform()->SetLocalPosition({-260, -330, 0});
    auto* player = playerObject->AddComponent<Player>();
    playerObject->AddComponent<Battler::Party::PlayerMover>();
    auto* basket = playerObject->AddComponent<DungeonItemBasket>();

    auto* collectorObject = engine::GameObject::Create("ItemCollector", root->transform());
    auto* collectorCircle = collectorObject->AddComponent<engine::CircleCollider2D>();
    collectorCircle->SetIsTrigger(true);
    collectorCircle->SetRadius(BattleTemplates::CollectorRadius);
    collectorCircle->SetEnabled(false);
    auto* collector = collectorObject->AddComponent<ItemCollector>();
    player->SetParts(collector, basket);

    // Nine places in queue order: three queues of three, the front queue nearest the monsters.
    auto* partyObject = engine::GameObject::Create("Party", root->transform());
    auto* party = partyObject->AddComponent<BattleParty>();
    auto* partySelector = partyObject->AddComponent<PartyTargetSelector>();
    std::vector<engine::Transform*> places;
    for (int i = 0; i < 9; ++i) {
        auto* place = engine::GameObject::Create("Place_" + std::to_string(i + 1), partyObject->transform());
        place->transform()->SetLocalPosition({-90.0f - 110.0f * (i / 3), 150.0f - 110.0f * (i % 3) - 20.0f * (i / 3), 0});
        places.push_back(place->transform());
    }
    party->SetTemplateParts(partySelector, places);

    // The monster's place first, then the drop area under the group, so items count as its own.
    auto* groupObject = engine::GameObject::Create("Monsters", root->transform());
    auto* group = groupObject->AddComponent<MonsterGroup>();
    auto* monsterSelector = groupObject->AddComponent<MonsterTargetSelector>();
    auto* pop = engine::GameObject::Create("Pop", groupObject->transform());
    pop->transform()->SetLocalPosition({200, 60, 0});
    auto* dropArea = AddArea(groupObject, "DropArea", {0, -260}, {600, 260});
    group->SetTemplateParts(monsterSelector, dropArea);
    partySelector->SetMonsterGroup(group);
    monsterSelector->SetBattleParty(party);

    BattleTreasureBox* boxes[3] = {};
    const engine::Vector3 boxPlaces[3] = {{200, -40, 0}, {90, -90, 0}, {310, -90, 0}};
    for (int i = 0; i < 3; ++i) {
        auto* boxObject = engine::GameObject::Create("TreasureBox_" + std::to_string(i + 1), root->transform());
        boxObject->transform()->SetLocalPosition(boxPlaces[i]);
        auto* picture = engine::GameObject::Create("Picture", boxObject->transform());
        auto* renderer = AddPicture(picture, "dungeon_box_close", 4);
        auto* spawner = boxObject->AddComponent<BoxItemSpawner>();
        spawner->SetItemDropRect(dropArea);
        boxes[i] = boxObject->AddComponent<BattleTreasureBox>();
        boxes[i]->SetParts(renderer, spawner);
    }
    characters->SetParts(player, party, group, collector, boxes[0], boxes[1], boxes[2]);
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
    for (int soldierId = 1; soldierId <= SoldierCount; ++soldierId) {
        const auto path = SoldierAttackPath(soldierId);
        engine::TemplateRegistry::RegisterGlobal(path, [path] { return BuildShot(path); });
        engine::TemplateRegistry::RegisterGlobal("Prefabs/Battler_" + std::to_string(soldierId) + ".prefab",
                                                 [soldierId] { return BuildBattler(soldierId); });
    }
    for (int monsterId = 1; monsterId <= MonsterCount; ++monsterId) {
        engine::TemplateRegistry::RegisterGlobal("Prefabs/Monster_" + std::to_string(monsterId) + ".prefab",
                                                 [monsterId] { return BuildMonster(monsterId); });
    }
    engine::TemplateRegistry::RegisterGlobal(DropItemPath, &BuildDropItem);
    engine::TemplateRegistry::RegisterGlobal(BattleCharacters::AssetPath, &BuildBattleCharacters);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
