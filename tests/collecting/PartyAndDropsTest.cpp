/*
 * Checks the party's rules on a stage that each test fills through Build: queue numbers, the
 * entrance, guarding and healing, and beside them the drop arithmetic and the soldier message
 * conditions. Guard presses, releases and results travel as messages, while damage is dealt by
 * direct calls on the members. Time runs in two ways here: Step plays frames, and clock() moves
 * the monotonic clock that the guard window is measured on. A test that counts messages subscribes
 * before the action that sends them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CollectingFixture.h"
#include "collecting/battle/BattleCharacters.h"
#include "collecting/battle/BattleParty.h"
#include "collecting/battle/BattleTemplates.h"
#include "collecting/battle/BattleTreasureBox.h"
#include "collecting/battle/HealingCircle.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "collecting/battle/Monster.h"
#include "collecting/battle/SoldierMessageConditions.h"
#include "collecting/messages/AttackStartMessage.h"
#include "collecting/messages/GuardPressMessage.h"
#include "collecting/messages/GuardReleaseMessage.h"
#include "collecting/messages/GuardedMessage.h"
#include "collecting/messages/ItemCollectMessage.h"
#include "collecting/messages/ItemDisappearMessage.h"
#include "engine/core/GameObject.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"

namespace {

using namespace Korvane::Scripts;
using namespace Korvane::Scripts::Scenes::Dungeon;
using engine::GameObject;
using Scenes::Main::MessageSystem;
namespace Msg = Scenes::Collecting::Messages;
using MasterData::Types::SpawnCategory;

class PartyTest : public collecting_testing::CollectingFixture {
protected:
    void SetUp() override {
        CollectingFixture::SetUp();
        BattleTemplates::Register();
        const auto* prefab = Utility::AddressableManager::LoadPrefab<BattleCharacters>(BattleCharacters::AssetPath);
        stage = GameObject::Instantiate(*prefab);
    }
    // A party whose members listed in `down` start the battle dead; a group of monster 1.
    void Build(const std::vector<int>& soldiers, const std::vector<int>& down) {
        PartyStatus status(soldiers);
        // Member numbers start at 1, so 2 in `down` is the soldier at index 1 of GetMembers(). The
        // hit points have to be set before Initialize receives the status.
        for (int memberNo : down) status.SetHitPoint(memberNo, HitPoint(0));
        stage->Initialize(status, MonsterGroupParameters(1, 1, SpawnCategory::Mob), false, false);
    }
    BattleCharacters* stage = nullptr;
};

// Soldiers stand three to a queue, and the number of the first queue with a living soldier is
// subtracted. With nine soldiers and the first six down, the last three would be in queue 2 and
// become 0. With six soldiers and only the second down, queue 0 still has living members, so
// nobody moves up and the gap stays.
TEST_F(PartyTest, QueueNumbersCountFromTheFirstQueueWithALivingSoldier) {
    struct Case {
        int size;
        std::vector<int> down;
        std::vector<int> queues;  // per member; -1 for a soldier that starts dead
    };
    for (const Case& c : {Case{4, {}, {0, 0, 0, 1}},
                          Case{9, {1, 2, 3}, {-1, -1, -1, 0, 0, 0, 1, 1, 1}},
                          Case{9, {1, 2, 3, 4, 5, 6}, {-1, -1, -1, -1, -1, -1, 0, 0, 0}},
                          Case{6, {2}, {0, -1, 0, 1, 1, 1}}}) {
        SCOPED_TRACE(c.size);
        std::vector<int> queues;
        // The same stage is initialized again for each case, so the member list must hold the new
        // party alone and not grow from case to case.
        Build(std::vector<int>(static_cast<size_t>(c.size), 1), c.down);
        for (const auto& member : stage->GetBattleParty()->GetMembers()) {
            queues.push_back(member->IsDead() ? -1 : member->GetQueueNo());
            EXPECT_EQ(member->gameObject()->activeSelf(), !member->IsDead());
        }
        EXPECT_EQ(queues, c.queues);
    }
}

TEST_F(PartyTest, ASoldierDeadAtTheStartStillAnnouncesItsEntrance) {
    int announced = 0;
    // Subscribed before Build, so that no announcement can come before the counter listens.
    MessageSystem::Receive<Msg::AttackStartMessage>().Subscribe([&](const auto&) { ++announced; }).AddTo(stage);
    Build({1, 1}, {2});
    Step(60);  // 0.1 s wait, 0.5 s walk
    EXPECT_EQ(announced, 2);
    const auto& members = stage->GetBattleParty()->GetMembers();
    EXPECT_FALSE(members[0]->IsFirstAttack());  // the front queue struck at once
    // The dead soldier was announced but never struck, so its first attack is still unused.
    EXPECT_TRUE(members[1]->IsFirstAttack());
    EXPECT_EQ(stage->GetBattleParty()->GetAliveQueueMembers().size(), 1u);
}

TEST_F(PartyTest, AGuardIsPerfectForATenthOfASecondOnTheMonotonicClock) {
    Build({1}, {});
    BattlePartyMember* member = stage->GetBattleParty()->GetMembers()[0].get();
    struct Case { double after; float rate; };
    for (const Case c : {Case{0.0, 0.0f}, Case{0.10, 0.0f}, Case{0.11, 0.3f}, Case{2.0, 0.3f}}) {
        SCOPED_TRACE(c.after);
        // Also shows that the release in the round before brought the rate back to full.
        EXPECT_FLOAT_EQ(member->GetGuardDamageRate(), 1.0f);
        MessageSystem::Publish(Msg::GuardPressMessage::Create());
        ASSERT_TRUE(member->IsGurading());
        // Game speed does not stretch the window: only the clock moves here.
        clock().AdvanceSeconds(c.after);
        EXPECT_FLOAT_EQ(member->GetGuardDamageRate(), c.rate);
        MessageSystem::Publish(Msg::GuardReleaseMessage::Create());
        EXPECT_FALSE(member->IsGurading());
        // 40 frames are about 0.67 s. With a shorter pause the next round would inherit this
        // round's start, and its 0.0 and 0.10 cases could read 0.3.
        Step(40);  // past the 0.5 s in which a new press would keep the old start
    }
}

TEST_F(PartyTest, PressingAgainSoonAfterAReleaseKeepsTheOldStart) {
    Build({1}, {});
    BattlePartyMember* member = stage->GetBattleParty()->GetMembers()[0].get();
    MessageSystem::Publish(Msg::GuardPressMessage::Create());
    clock().AdvanceSeconds(0.2);
    MessageSystem::Publish(Msg::GuardReleaseMessage::Create());
    Step(12);  // 0.2 s
    MessageSystem::Publish(Msg::GuardPressMessage::Create());
    // No time has passed since the second press, so a new start would give 0 here. The 0.3 shows
    // that the first press still counts, and quick tapping therefore cannot renew the perfect
    // window.
    EXPECT_FLOAT_EQ(member->GetGuardDamageRate(), 0.3f);
}

// The same shot hits four times: inside the perfect window, late in the guard, without a guard and
// with damage disabled. Hit points are compared after each hit, because the drawn power makes the
// exact loss vary.
TEST_F(PartyTest, AGuardedHitIsCutAndAnnounced) {
    Build({1}, {});
    BattlePartyMember* member = stage->GetBattleParty()->GetMembers()[0].get();
    const int before = member->GetHitPoint().Value();
    int guarded = 0;
    MessageSystem::Receive<Msg::GuardedMessage>().Subscribe([&](const auto&) { ++guarded; }).AddTo(stage);
    auto* shotObject = GameObject::Create("Shot");
    auto* shot = shotObject->AddComponent<Attack>();
    Attack::Parameter p;
    p.Power = AttackPower(10);  // 9 or 10 drawn
    shot->SetParameter(p);
    MessageSystem::Publish(Msg::GuardPressMessage::Create());
    member->Damage(shot);  // perfect: nothing
    EXPECT_EQ(member->GetHitPoint().Value(), before);
    clock().AdvanceSeconds(0.2);
    // A draw of 9 gives 2.7 and is cut to 2, and a draw of 10 gives 3.
    member->Damage(shot);  // late: 30 %, truncated: 2 or 3
    const int late = before - member->GetHitPoint().Value();
    EXPECT_TRUE(late == 2 || late == 3) << late;
    MessageSystem::Publish(Msg::GuardReleaseMessage::Create());
    member->Damage(shot);
    // The late hit's loss is taken off, so this measures the unguarded hit alone, which must cost
    // at least the lowest draw of 9.
    EXPECT_GE(before - member->GetHitPoint().Value() - late, 9);
    // The perfect guard and the late one are both announced, the unguarded hit is not.
    EXPECT_EQ(guarded, 2);
    member->DisableDamage();
    const int now = member->GetHitPoint().Value();
    member->Damage(shot);
    EXPECT_EQ(member->GetHitPoint().Value(), now);
}

// A heal costs 5 energy and gives 5 % of the maximum in whole numbers: 92 * 5 / 100 = 4, so the
// hurt soldier goes from 72 to 76. It is still hurt then, but the energy is spent and no second
// heal follows.
TEST_F(PartyTest, TheHealingCirclePaysOneHealForAllWhoNeedIt) {
    Build({1, 1, 1}, {});
    Step(40);
    const auto& members = stage->GetBattleParty()->GetMembers();
    const int max = members[0]->GetHitPoint().Value();  // 92
    members[1]->GetHealth()->Damage(20);
    auto* circleObject = GameObject::Create("HealingCircle");
    auto* energy = circleObject->AddComponent<HealingEnergy>();
    // The object is off while the collider and the circle are added and wired, so the circle has
    // its energy source before it first becomes active.
    circleObject->SetActive(false);
    auto* collider = circleObject->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    // Wide enough to take in the whole party, so standing outside cannot be the reason a soldier
    // is not healed.
    collider->SetRadius(2000);
    auto* circle = circleObject->AddComponent<HealingCircle>();
    circle->SetHealingEnergy(energy);
    circleObject->SetActive(true);
    energy->Add(4);
    Step(30);
    // Targets are counted by standing inside, not by need: two of these three are at full hit
    // points.
    EXPECT_EQ(circle->TargetCount(), 3);
    EXPECT_EQ(members[1]->GetHitPoint().Value(), max - 20);  // 4 energy pays no heal
    energy->Add(1);
    Step(30);
    EXPECT_EQ(members[1]->GetHitPoint().Value(), max - 20 + max * 5 / 100);
    // A soldier at full hit points is not raised above the maximum.
    EXPECT_EQ(members[0]->GetHitPoint().Value(), max);
    EXPECT_EQ(energy->Current().Value(), 0);  // one heal, one cost, however many stood inside
    energy->Add(500);
    EXPECT_EQ(energy->Current().Value(), HealingEnergy::Max);
    // The energy was filled just before, so a lack of it cannot be what keeps this soldier at 0.
    members[1]->GetHealth()->Damage(1000);  // dies inside: listed, never healed again
    Step(30);
    EXPECT_EQ(members[1]->GetHitPoint().Value(), 0);
}

// The counts are static functions of their arguments, so no stage or fixture is needed.
TEST(DropCountTest, HitsAndBoxesDropTheirCounts) {
    struct Case { int base; float multiplier; bool critical; int items; };
    // The per-hit count truncates the multiplier; a critical hit adds half, rounded up.
    for (const Case c : {Case{6, 2.0f, true, 18}, Case{1, 1.0f, false, 1}, Case{8, 1.5f, false, 8},
                         Case{8, 1.5f, true, 12}, Case{1, 1.5f, true, 2}, Case{6, 0.5f, false, 0}}) {
        EXPECT_EQ(Monster::DropCount(c.base, c.multiplier, c.critical), c.items) << c.base << " " << c.multiplier;
    }
    // A box does not truncate: ceil(m × (bonus + 30)).
    EXPECT_EQ(BattleTreasureBox::ItemCount(1.0f, 0), 30);
    EXPECT_EQ(BattleTreasureBox::ItemCount(1.5f, 2), 48);
    EXPECT_EQ(BattleTreasureBox::ItemCount(1.5f, 1), 47);  // 46.5 rounds up
}

// The rows sit on the limits. 30 presses and 10 guarded hits are enough where 29 and 9 are not,
// and five soldiers already meet the conditions named Over5. ItemCollect5 is an upper limit: it
// holds for 5 items and for 0, but not for 6 or 7. ItemCollectAll depends only on nothing having
// vanished, so it holds even when no item was collected.
TEST_F(PartyTest, SoldierConditionsFollowTheQuestsCounts) {
    using C = SoldierMessageConditions::Condition;
    struct Case {
        std::vector<int> first, finish;
        int presses, guards, items;
        bool vanished;
        std::vector<C> expected;
    };
    const std::vector<Case> cases = {
        {{1}, {1}, 0, 0, 5, false, {C::Always, C::OneSoldier, C::GuardButton0, C::ItemCollectAll, C::ItemCollect5}},
        {{2, 2, 2, 2, 2}, {2}, 30, 10, 6, true,
         {C::Always, C::AllSameSoldiersOver5, C::Over5SoldiersAndAlive1, C::GuardOver10, C::GuardButton30}},
        {{1, 2}, {}, 29, 9, 0, false, {C::Always, C::AllSoldiersDead, C::ItemCollectAll, C::ItemCollect5}},
        {{1, 2, 3}, {1, 2, 3}, 1, 0, 7, true, {C::Always, C::Over2SoldiersAndAliveAll}},
    };
    for (const Case& c : cases) {
        SoldierMessageConditions conditions;
        // Must come before the messages below, which are counted as they arrive. Each row uses a
        // new object, so its counts start from zero.
        conditions.Initialize();
        conditions.SetFirstSoldierIds(c.first);
        conditions.SetFinishSoldierIds(c.finish);
        for (int i = 0; i < c.presses; ++i) MessageSystem::Publish(Msg::GuardPressMessage::Create());
        for (int i = 0; i < c.guards; ++i) MessageSystem::Publish(Msg::GuardedMessage::Create());
        for (int i = 0; i < c.items; ++i) MessageSystem::Publish(Msg::ItemCollectMessage::Create());
        if (c.vanished) MessageSystem::Publish(Msg::ItemDisappearMessage::Create());
        // Called last, once both soldier lists and the message counts are in place.
        conditions.CalculateSoldierConditions();
        EXPECT_EQ(conditions.GetConditions(), c.expected) << c.first.size();  // in enum order
    }
}

} // namespace
