/*
 * Fires shots from an Attacker at AttackTargets and steps the game frame by frame, recording on
 * each hit its nominal power and the frame it fell in. A shot counts only for the target it was
 * aimed at, if that target is enabled and accepts the shot's side. The frame counter is shared
 * between StepFrames and the hit subscriptions, so timing checks reset it just before firing.
 * Health is tested apart from shots, through the values it publishes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CollectingFixture.h"
#include "collecting/battle/Attack.h"
#include "collecting/battle/AttackTarget.h"
#include "collecting/battle/Attacker.h"
#include "collecting/battle/BattleTemplates.h"
#include "collecting/battle/Health.h"
#include "collecting/messages/AttackDeactivateMessage.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "foundation/MessageSystem.h"

namespace {

using namespace Korvane::Scripts;
using namespace Korvane::Scripts::Scenes::Dungeon;
using engine::GameObject;
using engine::Vector3;

class AttackTest : public collecting_testing::CollectingFixture {
protected:
    // The templates have to be registered before the attacker is made from one of their paths.
    void SetUp() override {
        CollectingFixture::SetUp();
        BattleTemplates::Register();
        attackerObject = GameObject::Create("Soldier");
        attacker = attackerObject->AddComponent<Attacker>(BattleTemplates::SoldierAttackPath(1));
    }

    // Kept on the heap by MakeTarget because the hit subscription holds a plain pointer to it. It
    // has to live through every frame in which a hit can still arrive.
    struct Target {
        AttackTarget* target;
        std::vector<int> hitPowers;
        std::vector<int> hitFrames;
    };
    std::unique_ptr<Target> MakeTarget(Vector3 at, Attack::TargetType accept = Attack::TargetType::Monsters) {
        auto t = std::make_unique<Target>();
        auto* go = GameObject::Create("Target");
        go->transform()->SetPosition(at);
        t->target = go->AddComponent<AttackTarget>(accept);
        auto* collider = go->AddComponent<engine::CircleCollider2D>();
        collider->SetIsTrigger(true);
        collider->SetRadius(30);
        Target* raw = t.get();
        t->target->OnHit().Subscribe([this, raw](Attack* a) {
            // Takes the nominal value, as AttackPower's GetValue() may draw one less and would
            // make exact comparisons fail at random.
            raw->hitPowers.push_back(a->GetPower().NominalValue());
            raw->hitFrames.push_back(frame);
        }).AddTo(go);
        // Moving the unique_ptr out leaves the object where it is, so the pointer in the
        // subscription stays good.
        return t;
    }
    static Attack::Parameter Shot(int power, Attack::TargetType side = Attack::TargetType::Monsters) {
        Attack::Parameter p;
        p.TargetType = side;
        p.Power = AttackPower(power);
        return p;
    }
    // The counter goes up after the step, so a hit in the first step after a reset is recorded as
    // frame 0.
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i, ++frame) Step();
    }
    // Counts the Attack components below the attacker's object, where its shots live; a shot made
    // elsewhere is not included.
    int ShotsAlive() const { return static_cast<int>(attackerObject->GetComponentsInChildren<Attack>(true).size()); }

    GameObject* attackerObject = nullptr;
    Attacker* attacker = nullptr;
    int frame = 0;
};

// The near target stands at 200 and the far one at 400 on the same line, so a shot aimed at the
// far one has to cross the near one without hitting it.
TEST_F(AttackTest, AShotHitsOnlyItsOwnEnabledTargetOfTheRightSide) {
    struct Case {
        const char* name;
        bool disableTarget;
        Attack::TargetType shotSide;
        bool aimAtOther;
        bool hits;
    };
    for (const Case c : {Case{"own target", false, Attack::TargetType::Monsters, false, true},
                         Case{"disabled target", true, Attack::TargetType::Monsters, false, false},
                         Case{"other side", false, Attack::TargetType::Party, false, false},
                         Case{"passes through another", false, Attack::TargetType::Monsters, true, false}}) {
        SCOPED_TRACE(c.name);
        auto near = MakeTarget({200, 0, 0});
        auto far = MakeTarget({400, 0, 0});
        if (c.disableTarget) near->target->Disable();
        attacker->Attack(c.aimAtOther ? far->target : near->target, Shot(7, c.shotSide));
        StepFrames(60);
        EXPECT_EQ(near->hitPowers.size(), c.hits ? 1u : 0u);
        if (c.hits) { EXPECT_EQ(near->hitPowers.front(), 7); }
        if (c.aimAtOther) { EXPECT_EQ(far->hitPowers.size(), 1u); }
        EXPECT_EQ(ShotsAlive(), 0);  // a hit destroys it; a miss goes a few frames after arrival
        GameObject::Destroy(near->target->gameObject());
        GameObject::Destroy(far->target->gameObject());
        // One frame runs after the two Destroy calls, before the next case puts new targets in the
        // same two places.
        StepFrames(1);
    }
}

// The stray sits on its target, has an Attack aimed at it and a trigger collider of its own. What
// it was not given is a tag, and that alone has to keep it from counting as a hit.
TEST_F(AttackTest, AnUntaggedColliderIsNoShot) {
    auto target = MakeTarget({100, 0, 0});
    auto* shot = GameObject::Create("Stray");
    shot->AddComponent<Attack>()->SetTarget(target->target);
    auto* collider = shot->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    shot->transform()->SetPosition({100, 0, 0});
    StepFrames(3);
    EXPECT_TRUE(target->hitPowers.empty());
}

TEST_F(AttackTest, AShotWhoseTargetIsGoneFliesOnAndIsDestroyedAfterArrival) {
    auto target = MakeTarget({250, 0, 0});
    attacker->Attack(target->target, Shot(3));
    // Destroyed with the shot already on its way, so the shot has to finish its flight without a
    // target to follow.
    GameObject::Destroy(target->target->gameObject());
    StepFrames(2);
    EXPECT_EQ(ShotsAlive(), 1);
    StepFrames(40);  // 0.5 s of flight and four frames more
    EXPECT_EQ(ShotsAlive(), 0);
}

TEST_F(AttackTest, TheBattleEndDeactivatesShotsInFlight) {
    auto target = MakeTarget({450, 0, 0});
    attacker->Attack(target->target, Shot(3));
    // Five frames leave the shot well short of a target at 450, so the message finds it still in
    // flight.
    StepFrames(5);
    Scenes::Main::MessageSystem::Publish(Scenes::Collecting::Messages::AttackDeactivateMessage::Create());
    StepFrames(60);
    EXPECT_TRUE(target->hitPowers.empty());
}

// Every boss is set up with the same Boss1 effect, and just the dungeon id in the parameter
// changes. The pattern therefore has to come from the firing monster, not from the prefab.
TEST_F(AttackTest, BossPatternsFollowTheDungeonOfTheFiringMonster) {
    struct Case {
        int dungeonId;
        int shots;          // shots fired by one strike
        int earliestFrame;  // no hit before this frame
        int latestFrame;    // every hit by this frame
    };
    // Target 100 to the right of the boss. Stone: 0.75 s fall, trigger on after 0.675 s.
    // Magic circle and normal: 0.2 s. Fire breath: three shots 0.2 s apart at 300/s. Laser: 0.5 s,
    // touching from 0.375 s.
    for (const Case c : {Case{4, 1, 40, 47}, Case{5, 1, 1, 15}, Case{6, 3, 1, 50}, Case{7, 1, 20, 33}, Case{2, 1, 1, 15}}) {
        SCOPED_TRACE(c.dungeonId);
        auto* bossObject = GameObject::Create("Boss");
        auto* boss = bossObject->AddComponent<Attacker>();
        boss->SetupMonsterAttackPrefab(MasterData::Types::MonsterAttackEffect::Boss1);
        ASSERT_TRUE(boss->IsBoss());
        auto target = MakeTarget({100, 0, 0}, Attack::TargetType::Party);
        MonsterParameter monster;
        monster.DungeonId = c.dungeonId;
        Attack::Parameter parameter = Shot(30, Attack::TargetType::Party);
        parameter.MonsterAttacker = monster;
        // Hit frames have to count from the strike, and earlier cases have moved the counter on.
        frame = 0;
        boss->Attack(std::vector<AttackTarget*>{target->target}, parameter);
        // Runs far beyond the latest frame of every case, so a surplus shot would still land and
        // break the exact count.
        StepFrames(90);
        // Stops the test on a wrong count, since front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(static_cast<int>(target->hitFrames.size()), c.shots);
        // At sixty frames a second the stone's trigger comes on after 0.675 s, or 40.5 frames, and
        // its fall ends at frame 45: hence 40 to 47. The third fire breath shot starts at 0.4 s
        // and needs 100 / 300 s, so it arrives near frame 44, within 50.
        EXPECT_GE(target->hitFrames.front(), c.earliestFrame);
        EXPECT_LE(target->hitFrames.back(), c.latestFrame);
        if (c.dungeonId == 6) {
            // The strike's 30 is spread over three shots, 10 each, or 9 where a draw came out
            // lower.
            for (int power : target->hitPowers) EXPECT_TRUE(power == 9 || power == 10) << power;
        }
        GameObject::Destroy(bossObject);
        GameObject::Destroy(target->target->gameObject());
        StepFrames(1);
    }
}

// Checks the boss flag alone, without firing. Both setups run on one instance, so the second has
// to replace what the first left.
TEST_F(AttackTest, NonBossEffectsFireNormalShots) {
    Attacker plain;
    plain.SetupMonsterAttackPrefab(MasterData::Types::MonsterAttackEffect::Magic2);
    EXPECT_FALSE(plain.IsBoss());
    plain.SetupMonsterAttackPrefab(MasterData::Types::MonsterAttackEffect::Boss7);
    EXPECT_TRUE(plain.IsBoss());
}

TEST_F(AttackTest, HealthNotifiesEachChangeOnceAndHealsUpToTheMaximum) {
    auto* go = GameObject::Create("Unit");
    auto* health = go->AddComponent<Health>();
    health->Initialize(100, 95);
    std::vector<int> seen;
    // The subscription delivers the present value at once, which is why seen begins with 95.
    health->Current().Subscribe([&](HitPoint hp) { seen.push_back(hp.Value()); }).AddTo(go);
    health->Heal(0.05f);
    EXPECT_EQ(health->Current().Value().Value(), 100);
    health->Damage(1);
    health->Heal(0.05f);  // from 99: capped at 100, not 104
    EXPECT_EQ(health->Current().Value().Value(), 100);
    // Changes nothing and so must not notify. The same goes for the damage of 5 once the value is
    // 0, which leaves five entries in seen.
    health->Damage(0);
    health->Damage(250);
    health->Damage(5);
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(seen, (std::vector<int>{95, 100, 99, 100, 0}));
    // A new start brings a dead unit back to life. It runs after seen was compared, as it may add
    // an entry.
    health->Initialize(40);
    EXPECT_EQ(health->Max().Value().Value(), 40);
    EXPECT_TRUE(health->IsAlive());
}

} // namespace
