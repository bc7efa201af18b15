/*
 * Builds the battle's prefabs in code and registers a builder for each under its asset path, so
 * that loading a path yields a shot, battler, monster, drop item or the whole battle scene. Small
 * helpers add the pieces that battlers and monsters share: picture, shadow, hit area, damage
 * effect and gauge. Each builder makes a detached root, adds the components, then connects them
 * through SetParts, and hands the root over as a unique_ptr. Register ties it together and must
 * run before one of these paths is loaded.
 */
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
#include "collecting/battle/BattlePlayerAnimator.h"
#include "collecting/battle/ChallengeBossEffectPlayer.h"
#include "collecting/battle/ChargeEffectPlayer.h"
#include "collecting/battle/CriticalIndicator.h"
#include "collecting/battle/DamageEffectPlayer.h"
#include "collecting/battle/DamageIndicator.h"
#include "collecting/battle/DamageShaker.h"
#include "collecting/battle/FirstAttackEffectPlayer.h"
#include "collecting/battle/HealthGauge.h"
#include "collecting/battle/MonsterAnimationController.h"
#include "collecting/battle/MonsterDefeatedEffectPlayer.h"
#include "collecting/battle/MonsterShadowController.h"
#include "collecting/battle/PartyMemberAnimationController.h"
#include "data/master/types/EnumMembers.h"
#include "engine/tween/FeedbackPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "foundation/animation/PartyMemberAnimator.h"
#include "foundation/animation/SpriteCharacterAnimator.h"
#include "foundation/ui/TemplateLayout.h"

namespace Korvane::Scripts::Scenes::Dungeon {

namespace {

using Battler::Party::PartyMemberAnimationController;
using Battler::Party::PartyMemberAnimationPlayer;

engine::SpriteRenderer* AddPicture(engine::GameObject* go, const std::string& sprite, int order) {
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    // An empty name leaves the renderer without a sprite. The drop item and the player's body use
    // this, as their picture is not known when the template is built.
    if (!sprite.empty()) renderer->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector3 at = {}) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    return go;
}

// A shot: its picture and the Attack on the root, its trigger on a child tagged for the targets.
std::unique_ptr<engine::GameObject> BuildShot(const std::string& name, const std::string& sprite) {
    auto root = engine::GameObject::CreateDetached(name);
    root->AddComponent<Attack>();
    AddPicture(root.get(), sprite, BattleTemplates::ShotOrder);
    auto* hit = Child(root.get(), "Hit");
    // The tag is on the child because that is where the collider sits, while the Attack component
    // is on the root.
    hit->SetTag(Attack::Tag);
    auto* collider = hit->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(BattleTemplates::ShotRadius);
    return root;
}

// The trigger a shot of the other side must reach.
AttackTarget* AddHitArea(engine::GameObject* root, Attack::TargetType accept, float radius) {
    auto* hit = Child(root, "HitArea");
    // The accepted type separates the sides: battlers are built with Party, monsters with
    // Monsters.
    auto* target = hit->AddComponent<AttackTarget>(accept);
    auto* collider = hit->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(radius);
    return target;
}

// The picture, its frame animator and the shake of every hit, on a child of the root: the root
// walks while the picture shakes.
struct Body {
    // These point into the object being built and are owned by it; BuildBattler and BuildMonster
    // use them only to wire further components.
    engine::SpriteRenderer* renderer;
    Utility::SimpleSpriteAnimator* animator;
    engine::FeedbackPlayer* shake;
};
Body AddBody(engine::GameObject* root, const std::string& sprite, float delayPerFrame, float shadowWidth, float feetY) {
    auto* shadow = Child(root, "Shadow", {0, feetY, 0});
    // The width is turned into a scale against 128: a battler's 80 gives 0.625. Only x is scaled,
    // so a wide shadow keeps its height.
    AddPicture(shadow, "battle_shadow", BattleTemplates::ShadowOrder)->transform()->SetLocalScale({shadowWidth / 128.0f, 1, 1});
    auto* body = Child(root, "Body");
    auto* renderer = AddPicture(body, sprite, BattleTemplates::BodyOrder);
    auto* animator = body->AddComponent<Utility::SimpleSpriteAnimator>();
    animator->SetRenderer(renderer);
    animator->SetDelayPerFrame(delayPerFrame);
    auto* shake = root->AddComponent<engine::FeedbackPlayer>();
    engine::FeedbackPlayer::PositionShake s;
    // The player sits on the root but moves only the body. The shadow, hit area and overlay are
    // siblings of the body and stay still during a shake.
    s.target = body->transform();
    s.duration = 0.2f;
    s.strength = 8;
    s.vibrato = 40;
    shake->AddShake(s);
    return {renderer, animator, shake};
}

// The hit sprite each hit copies, hidden in the template.
Utility::SimpleSpriteAnimator* AddDamageEffect(engine::GameObject* root) {
    auto* go = Child(root, "DamageEffect");
    auto* renderer = AddPicture(go, "damage_effect_1", BattleTemplates::EffectOrder);
    auto* animator = go->AddComponent<Utility::SimpleSpriteAnimator>();
    animator->SetRenderer(renderer);
    animator->SetDelayPerFrame(0.06f);
    // Inactive, so the original never shows; the caller receives its animator as the thing to
    // copy.
    go->SetActive(false);
    return animator;
}

// A small canvas over a battler for its gauge (and a monster's pop-ups), drawn above the battlers.
engine::GameObject* AddOverlay(engine::GameObject* root, float y) {
    auto* go = Child(root, "Overlay", {0, y, 0});
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas->SetSortingOrder(BattleTemplates::OverlayOrder);
    UI::TemplateLayout::Rect(go, {240, 160});
    return go;
}

HealthGauge* AddGauge(engine::GameObject* overlay, Health* health, float width) {
    auto* go = Child(overlay, "HealthGauge");
    UI::TemplateLayout::Rect(go, {width, 14});
    auto* sliderGo = Child(go, "Slider");
    UI::TemplateLayout::Stretch(sliderGo);
    UI::TemplateLayout::Picture(sliderGo, "battle_hp_frame")->SetRaycastTarget(false);
    auto* fill = Child(sliderGo, "Fill");
    // The margin of 2 on each side keeps the frame visible around the fill: a gauge of 80 by 14
    // leaves 76 by 10 for it.
    UI::TemplateLayout::Stretch(fill, {2, 2}, {2, 2});
    UI::TemplateLayout::Picture(fill, "battle_hp_fill")->SetRaycastTarget(false);
    auto* slider = sliderGo->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->GetComponent<engine::RectTransform>());
    // The slider only displays health. Together with the raycast targets switched off above, this
    // keeps touches from moving it.
    slider->SetInteractable(false);
    auto* gauge = go->AddComponent<HealthGauge>();
    gauge->SetParts(health, slider);
    return gauge;
}

std::unique_ptr<engine::GameObject> BuildBattler(int soldierId) {
    // The picture and animations follow the character id, the shot follows the soldier id. Two
    // soldiers that share a character therefore look alike but still have separate attack
    // templates.
    const int characterId = MasterData::MD::Soldier().GetData(soldierId).CharacterId();
    auto root = engine::GameObject::CreateDetached("Battler_" + std::to_string(soldierId));
    auto* member = root->AddComponent<BattlePartyMember>();
    auto* health = root->AddComponent<Health>();
    // The path must match a key from Register, so both sides get it from SoldierAttackPath.
    auto* attacker = root->AddComponent<Attacker>(BattleTemplates::SoldierAttackPath(soldierId));
    const Body body = AddBody(root.get(), "battler_" + std::to_string(characterId) + "_right_1", 0.15f, 80, -58);
    auto* animator = root->AddComponent<Common::PartyMemberAnimator>();
    animator->SetAnimator(body.animator);
    auto* animationPlayer = root->AddComponent<PartyMemberAnimationPlayer>();
    animationPlayer->SetParts(characterId, animator);
    root->AddComponent<PartyMemberAnimationController>()->SetParts(member, animationPlayer);
    root->AddComponent<FirstAttackEffectPlayer>()->SetParts(member, body.renderer);

    AttackTarget* hitArea = AddHitArea(root.get(), Attack::TargetType::Party, 40);
    // Healing shares the object, and so the trigger circle, of the hit area that shots reach.
    auto* healingTarget = hitArea->gameObject()->AddComponent<HealingTarget>();
    hitArea->gameObject()->AddComponent<DamageEffectPlayer>()->SetParts(member, body.renderer, AddDamageEffect(root.get()), false);
    hitArea->gameObject()->AddComponent<DamageShaker>()->SetParts(hitArea, body.shake);
    AddGauge(AddOverlay(root.get(), 78), health, 80);
    // Comes last because it needs the attacker, hit area, healing target and health created above.
    member->SetParts(attacker, hitArea, healingTarget, health);
    return root;
}

std::unique_ptr<engine::GameObject> BuildMonster(int monsterId) {
    const auto& row = MasterData::MD::Monster().GetData(monsterId);
    const bool boss = row.SpawnCategory() == MasterData::Types::SpawnCategory::Boss;
    // The other measures are derived from this size. A monster of 160 gets a shadow 96 wide at y
    // -72, an overlay at y 98 and a gauge of 112; a boss of 272 gets 163.2, -122.4, 154 and 190.4.
    const float size = BattleTemplates::MonsterPixels(row.SpawnCategory());
    auto root = engine::GameObject::CreateDetached("Monster_" + std::to_string(monsterId));
    auto* monster = root->AddComponent<Monster>();
    auto* health = root->AddComponent<Health>();
    auto* attacker = root->AddComponent<Attacker>();
    const Body body = AddBody(root.get(), "monster_" + std::to_string(monsterId) + "_idle_1", 0.4f, size * 0.6f, -size * 0.45f);
    root->AddComponent<MonsterAnimationController>()->SetParts(monster, body.animator);
    root->AddComponent<ChallengeBossEffectPlayer>()->SetParts(monster, body.renderer);
    root->AddComponent<MonsterDefeatedEffectPlayer>()->SetParts(monster, body.renderer);
    // Looks the shadow up by the name AddBody gives it. Renaming that child would make Find miss
    // it and this chain fail.
    root->AddComponent<MonsterShadowController>()->SetParts(
        monster, root->transform()->Find("Shadow")->gameObject()->GetComponent<engine::SpriteRenderer>());

    // The charge gathers in front of the monster, where its shots start.
    auto* spark = Child(root.get(), "ChargeSpark", {-size * 0.3f, size * 0.05f, 0});
    AddPicture(spark, "battle_charge_spark", BattleTemplates::EffectOrder);
    spark->SetActive(false);
    root->AddComponent<ChargeEffectPlayer>()->SetParts(monster, spark, attacker);

    // Only a full boss gets the wide circle; a mini boss is drawn larger than a normal monster but
    // keeps the radius of 60.
    auto* target = AddHitArea(root.get(), Attack::TargetType::Monsters, boss ? 110.0f : 60.0f);
    target->gameObject()->AddComponent<DamageEffectPlayer>()->SetParts(nullptr, body.renderer, AddDamageEffect(root.get()), false);
    target->gameObject()->AddComponent<DamageShaker>()->SetParts(target, body.shake);

    auto* overlay = AddOverlay(root.get(), size * 0.5f + 18);
    // The cap of 200 keeps the gauge within the 240 wide overlay. At 0.7 of the size it would take
    // a monster larger than about 285 to reach it.
    AddGauge(overlay, health, std::min(200.0f, size * 0.7f));
    auto* critical = Child(overlay, "Critical");
    UI::TemplateLayout::Rect(critical, {200, 100}, {0, 0});
    critical->transform()->SetLocalPosition({0, 0, 0});
    auto* criticalImage = UI::TemplateLayout::Picture(critical, "critical_1", false);
    criticalImage->SetRaycastTarget(false);
    critical->AddComponent<engine::CanvasGroup>();
    // The component is on the root, while the picture it drives is on the overlay, drawn above the
    // battlers.
    root->AddComponent<CriticalIndicator>()->SetParts(monster, criticalImage);
    auto* number = Child(overlay, "DamageNumber");
    UI::TemplateLayout::Rect(number, {200, 60});
    root->AddComponent<DamageIndicator>()->SetParts(UI::TemplateLayout::Text(number, 40, {1, 1, 1, 1}, false), monster);

    monster->SetParts(attacker, target, health);
    root->AddComponent<MonsterItemSpawner>()->SetParts(monster, target);
    return root;
}

std::unique_ptr<engine::GameObject> BuildDropItem() {
    auto root = engine::GameObject::CreateDetached("DropItem");
    auto* item = root->AddComponent<DropItem>();
    auto* renderer = AddPicture(root.get(), "", BattleTemplates::ItemOrder);
    root->transform()->SetLocalScale({0.6f, 0.6f, 1});
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    // The root's scale shrinks the collider too, so the radius is divided by it: 28 / 0.6 is about
    // 46.7, which comes out as 28 in the world. Change both 0.6 values together.
    collider->SetRadius(28 / 0.6f);
    item->SetParts(renderer, collider);
    return root;
}

engine::RectTransform* AddArea(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // With the pivot in the middle, the rectangle is centred on its position. The drop area, 600
    // by 260 at (0, -260), spans x from -300 to 300 and y from -390 to -130 within the group.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetLocalPosition({at.x, at.y, 0});
    return rect;
}

std::unique_ptr<engine::GameObject> BuildBattleCharacters() {
    // Everything hangs under this one root, so the processor can replace a whole battle by
    // destroying one object and instantiating the template again.
    auto root = engine::GameObject::CreateDetached("BattleCharacters");
    auto* characters = root->AddComponent<BattleCharacters>();

    auto* playerObject = engine::GameObject::Create("Player", root->transform());
    playerObject->transform()->SetLocalPosition({-260, -330, 0});
    auto* player = playerObject->AddComponent<Player>();
    playerObject->AddComponent<Battler::Party::PlayerMover>();
    {
        auto* shadow = Child(playerObject, "Shadow", {0, -58, 0});
        AddPicture(shadow, "battle_shadow", BattleTemplates::ShadowOrder)->transform()->SetLocalScale({0.6f, 1, 1});
        auto* body = Child(playerObject, "Body");
        auto* renderer = AddPicture(body, "", BattleTemplates::BodyOrder);
        auto* frames = body->AddComponent<Utility::SimpleSpriteAnimator>();
        frames->SetRenderer(renderer);
        frames->SetDelayPerFrame(0.15f);
        auto* walker = body->AddComponent<Common::SpriteCharacterAnimator>();
        walker->SetAnimator(frames);
        body->AddComponent<_02_Collecting::Battle::Battler::Party::BattlePlayerAnimator>()->SetAnimator(walker);
    }
    auto* basket = playerObject->AddComponent<DungeonItemBasket>();

    // A child of the root and not of the player, so it does not move along with the player's
    // transform by itself.
    auto* collectorObject = engine::GameObject::Create("ItemCollector", root->transform());
    auto* collectorCircle = collectorObject->AddComponent<engine::CircleCollider2D>();
    collectorCircle->SetIsTrigger(true);
    collectorCircle->SetRadius(BattleTemplates::CollectorRadius);
    // Switched off in the template, so the circle catches no drops until it is enabled during
    // play.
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
        // i / 3 picks the queue and i % 3 the place within it; each queue further back is 110 to
        // the left and 20 lower. Index 0 lies at (-90, 150), index 4 at (-200, 20) and index 8 at
        // (-310, -110).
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
    // Each selector picks targets from the other side, so the two can be connected only once both
    // the party and the group exist.
    partySelector->SetMonsterGroup(group);
    monsterSelector->SetBattleParty(party);

    BattleTreasureBox* boxes[3] = {};
    // The first box stands at the monster's x of 200, the others 110 to either side and 50 lower.
    // The order is kept in the SetParts call below.
    const engine::Vector3 boxPlaces[3] = {{200, -40, 0}, {90, -90, 0}, {310, -90, 0}};
    for (int i = 0; i < 3; ++i) {
        auto* boxObject = engine::GameObject::Create("TreasureBox_" + std::to_string(i + 1), root->transform());
        boxObject->transform()->SetLocalPosition(boxPlaces[i]);
        auto* picture = engine::GameObject::Create("Picture", boxObject->transform());
        auto* renderer = AddPicture(picture, "dungeon_box_close", BattleTemplates::BoxOrder);
        auto* spawner = boxObject->AddComponent<BoxItemSpawner>();
        // All three boxes drop into the same area as the monsters, so their items land where the
        // group's drops do.
        spawner->SetItemDropRect(dropArea);
        boxes[i] = boxObject->AddComponent<BattleTreasureBox>();
        boxes[i]->SetParts(renderer, spawner);
    }
    characters->SetParts(player, party, group, collector, boxes[0], boxes[1], boxes[2]);
    return root;
}

} // namespace

std::string BattleTemplates::ShotSprite(MasterData::Types::MonsterAttackEffect effect) {
    // "Boss7" is drawn as "shot_boss_7".
    std::string name = "shot_";
    for (char c : MasterData::Types::EnumMemberName(effect)) {
        // Each digit gets its own underscore, so a name ending in 12 would end in "_1_2". Capitals
        // are only lowered: two words run together stay one word.
        if (c >= '0' && c <= '9') name += '_';
        name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return name;
}

float BattleTemplates::MonsterPixels(MasterData::Types::SpawnCategory category) {
    switch (category) {
    case MasterData::Types::SpawnCategory::Boss: return 272;
    case MasterData::Types::SpawnCategory::MiniBoss: return 208;
    // Every category other than the two above gets the normal size, including ones added later.
    default: return 160;
    }
}

std::string BattleTemplates::SoldierAttackPath(int soldierId) {
    return "Prefabs/AttackSoldier_" + std::to_string(soldierId) + ".prefab";
}

void BattleTemplates::Register() {
    using MasterData::Types::MonsterAttackEffect;
    // Walks the enum by number, so the effects must be numbered without gaps from Blow1 to Boss7.
    // A value added outside that range gets no shot template.
    for (int e = static_cast<int>(MonsterAttackEffect::Blow1); e <= static_cast<int>(MonsterAttackEffect::Boss7); ++e) {
        const auto path = MasterData::Types::MonsterAttackEffectExtensions::GetPrefabPath(static_cast<MonsterAttackEffect>(e));
        const auto sprite = BattleTemplates::ShotSprite(static_cast<MonsterAttackEffect>(e));
        // Path and sprite are captured by value, because both locals are gone at the end of the
        // iteration while the builder is kept.
        engine::TemplateRegistry::RegisterGlobal(path, [path, sprite] { return BuildShot(path, sprite); });
    }
    // Ids start at 1 and the count itself is included. Each soldier needs two templates, a shot
    // and a battler, and the battler refers to the shot by its path.
    for (int soldierId = 1; soldierId <= SoldierCount; ++soldierId) {
        const auto path = SoldierAttackPath(soldierId);
        const auto sprite = "shot_soldier_" + std::to_string(soldierId);
        engine::TemplateRegistry::RegisterGlobal(path, [path, sprite] { return BuildShot(path, sprite); });
        engine::TemplateRegistry::RegisterGlobal("Prefabs/Battler_" + std::to_string(soldierId) + ".prefab",
                                                 [soldierId] { return BuildBattler(soldierId); });
    }
    for (int monsterId = 1; monsterId <= MonsterCount; ++monsterId) {
        // The master data row is read inside BuildMonster, not in this loop, so only the id is
        // captured.
        engine::TemplateRegistry::RegisterGlobal("Prefabs/Monster_" + std::to_string(monsterId) + ".prefab",
                                                 [monsterId] { return BuildMonster(monsterId); });
    }
    engine::TemplateRegistry::RegisterGlobal(DropItemPath, &BuildDropItem);
    // The same constant is passed to the processor in BuildProcessor, which is how ProcessPrepare
    // finds this builder.
    engine::TemplateRegistry::RegisterGlobal(BattleCharacters::AssetPath, &BuildBattleCharacters);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
