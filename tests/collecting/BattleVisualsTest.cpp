/*
 * Puts battle objects through simulated frames and checks what a player would see: sprite names,
 * material values, colours, object counts and the names in the draw list. The fixture first
 * registers templates, a main camera and audio, since the prefabs, field and draw tests build on
 * them. A test then fires an event or deals damage and calls Step to move time on; the stated
 * timings work out at 60 frames a second, so Step(12) is 0.2 s. Save settings and published
 * messages are shared state, so a test sets or sends them before it looks at the object that
 * reacts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CollectingFixture.h"
#include "collecting/BattleRig.h"
#include "collecting/battle/BattleField.h"
#include "collecting/battle/BattleLooks.h"
#include "collecting/battle/BattleScreenLayout.h"
#include "collecting/battle/BattleTemplates.h"
#include "collecting/battle/ChallengeBossImageEffectPlayer.h"
#include "collecting/battle/CriticalIndicator.h"
#include "collecting/battle/DamageEffectPlayer.h"
#include "collecting/battle/DamageIndicator.h"
#include "collecting/battle/DungeonMonsterSelector.h"
#include "collecting/battle/HealthGauge.h"
#include "collecting/battle/MonsterAnimationPlayer.h"
#include "collecting/battle/PartyMemberAnimationPlayer.h"
#include "collecting/messages/DungeonBattleStartMessage.h"
#include "collecting/messages/QuestStartMessage.h"
#include "data/master/MD.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/MaterialLooks.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/audio/SeExtension.h"
#include "foundation/animation/PartyMemberAnimator.h"
#include "story/TutorialPlayer.h"

namespace {

using namespace Korvane::Scripts;
using namespace Korvane::Scripts::Scenes::Dungeon;
using engine::GameObject;
using MasterData::Types::SpawnCategory;
using SaveData::Save;
using Scenes::Main::MessageSystem;
namespace Msg = Scenes::Collecting::Messages;

// A missing renderer or sprite gives an empty name, so the comparison fails with a readable
// message instead of a crash.
std::string SpriteName(const engine::SpriteRenderer* r) { return r && r->sprite() ? r->sprite()->name() : ""; }

class BattleVisualsTest : public collecting_testing::CollectingFixture {
protected:
    void SetUp() override {
        // The base set-up must come first: it prepares the records and seeds the Common random
        // stream, and the lines below build on that.
        CollectingFixture::SetUp();
        // The battle's pictures come from the game's own atlas.
        engine::Assets().SetRoot(MARQUET_SOURCE_ASSETS);
        // Registered before any test body runs, because the tests load their soldiers and monsters
        // by prefab path.
        BattleTemplates::Register();
        Scenes::Common::TutorialPlayer::SetPlayed(Scenes::Common::TutorialPlayer::TutorialKind::TutorialFinish);
        // The tag is what lets Camera::main() find this camera, which the whole-stage test hands
        // to its canvas. At z -10 it stands back from the objects, which sit around z 0.
        auto* cameraGo = GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        cameraGo->AddComponent<engine::Camera>();
        Scenes::Common::Audio::MarquetAudioManager::Create();
    }

    // Builds a monster from its prefab by id. MonsterParameter reads the dungeon's challenge mode
    // from the save when it is constructed, so a test must set that mode before calling this, not
    // after.
    Monster* MakeMonster(int id, int dungeonId, SpawnCategory category) {
        const auto* prefab = Utility::AddressableManager::LoadPrefab<Monster>("Prefabs/Monster_" + std::to_string(id) + ".prefab");
        auto* monster = GameObject::Instantiate(*prefab);
        monster->Initialize(MonsterParameter(id, dungeonId, category), nullptr);
        return monster;
    }
    // A soldier's shot at a monster: critical when the soldier is strong against the monster's type.
    Attack* SoldierShot(int soldierId, int power) {
        // Every call makes a new shot object, so repeated hits never reuse one. The soldier's id
        // travels in PartyAttacker, and that is how the monster's type can be compared with the
        // soldier's advantage.
        auto* attack = GameObject::Create("Shot")->AddComponent<Attack>();
        Attack::Parameter p;
        p.TargetType = Attack::TargetType::Monsters;
        p.Power = AttackPower(power);
        p.PartyAttacker = BattlePartyMemberParameter(1, soldierId);
        attack->SetParameter(p);
        return attack;
    }
    // Looks for a child named Body directly by name and does not check the result, so it suits
    // only prefabs that have that child with a sprite renderer.
    static engine::SpriteRenderer* BodyOf(engine::Component* c) {
        return c->transform()->Find("Body")->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
    static float Blend(engine::SpriteRenderer* r) { return r->material()->GetFloat(BattleLooks::HitEffectBlend()); }
    // Counts active root objects whose name starts with the given text, so clones with a suffix
    // count too. Objects parented under something else are not seen, which is why the damage
    // number test also walks the overlay's children.
    static int Copies(const char* name) {
        int n = 0;
        for (auto* go : engine::Engine::Current().scenes().GetActiveScene()->GetRootGameObjects())
            if (go->name().rfind(name, 0) == 0 && go->activeInHierarchy()) ++n;
        return n;
    }
    engine::DrawListBuilder builder;
};

// ---- poses ---------------------------------------------------------------------------------

TEST_F(BattleVisualsTest, AMonsterTakesOnlyTheAllowedPosesAndReturnsToIdle) {
    using Type = MonsterAnimationPlayer::AnimationType;
    // The order of these poses must match the rows and columns of the table below, since both are
    // read with the same indexes.
    const Type I = Type::Idle, A = Type::Attack, D = Type::Damage, W = Type::Walk, X = Type::Dead;
    const Type all[] = {I, A, D, W, X};
    // Rows: the current pose; columns: whether each pose may follow.
    const bool allowed[5][5] = {
        /* Idle   */ {true, true, true, true, true},
        /* Attack */ {true, false, false, false, true},
        /* Damage */ {true, true, true, true, true},
        /* Walk   */ {true, true, true, true, true},
        /* Dead   */ {false, false, false, false, false},
    };
    // Tries all 25 pairs. Attack may give way only to Idle or Dead, and Dead gives way to nothing,
    // not even to itself.
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 5; ++to)
            EXPECT_EQ(MonsterAnimationPlayer::CanChange(all[from], all[to]), allowed[from][to]) << from << " -> " << to;
    // 9 is no pose, and the lookup throws for it instead of quietly answering no.
    EXPECT_THROW(MonsterAnimationPlayer::CanChange(static_cast<Type>(9), I), std::out_of_range);

    auto* go = GameObject::Create("Monster");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* animator = go->AddComponent<Utility::SimpleSpriteAnimator>();
    animator->SetRenderer(renderer);
    // The boss has a damage frame of its own; a mob shows its idle frames when struck.
    MonsterAnimationPlayer boss(5, animator);
    // A player without an animator still knows its sprites and current pose, so the mob needs no
    // renderer here.
    MonsterAnimationPlayer mob(1, nullptr);
    EXPECT_EQ(boss.Sprites(D).front()->name(), "monster_5_damage");
    EXPECT_EQ(mob.Sprites(D).front()->name(), "monster_1_idle_1");
    EXPECT_EQ(boss.Sprites(W).size(), 2u);

    boss.Play(A);
    EXPECT_EQ(SpriteName(renderer), "monster_5_attack");
    Step(10);
    boss.Play(D);  // struck in the attack pose: it keeps the pose
    EXPECT_EQ(boss.CurrentAnimationType(), A);
    // 10 + 21 frames make 0.52 s, just past the half second. The refused damage pose in between
    // did not restart the count.
    Step(21);  // 0.5 s after the attack began
    EXPECT_EQ(boss.CurrentAnimationType(), I);
    boss.Play(D);
    Step(10);
    boss.Play(A);  // a new pose drops the pending return of the last
    // 25 frames are 0.42 s, still short of the attack's own return at 0.5 s. An Idle here could
    // only come from the timer the damage pose left behind.
    Step(25);
    EXPECT_EQ(boss.CurrentAnimationType(), A);
    boss.Play(X);  // dying in the attack pose
    // A full second is well past the attack's return time, so this also shows that dying cancels
    // that return. The two Play calls after it must be ignored, as the Dead row of the table says.
    Step(60);
    boss.Play(I);
    boss.Play(W);
    EXPECT_EQ(boss.CurrentAnimationType(), X);

    mob.Play(D);
    // Disposing stops the pending return but leaves the current pose as it was, so Damage is still
    // reported 40 frames later.
    mob.Dispose();
    Step(40);
    EXPECT_EQ(mob.CurrentAnimationType(), D) << "a disposed player never returns to idle";
}

// Builds one soldier by hand instead of from a prefab, so that the frame delay is known and the
// tests can work out how long each move lasts.
class SoldierMoves : public BattleVisualsTest {
protected:
    using Type = Battler::Party::PartyMemberAnimationPlayer::AnimationType;
    void SetUp() override {
        BattleVisualsTest::SetUp();
        auto* go = GameObject::Create("Soldier");
        go->SetActive(false);  // set up as a template is, before it wakes
        renderer = go->AddComponent<engine::SpriteRenderer>();
        auto* frames = go->AddComponent<Utility::SimpleSpriteAnimator>();
        frames->SetRenderer(renderer);
        // The base for the timings in the test below: a move played at twice the speed shows each
        // frame for 0.05 s, one at 1.5 times for about 0.067 s.
        frames->SetDelayPerFrame(0.1f);
        auto* animator = go->AddComponent<Scenes::Common::PartyMemberAnimator>();
        animator->SetAnimator(frames);
        player = go->AddComponent<Battler::Party::PartyMemberAnimationPlayer>();
        // The id picks the sprite family, so the names expected below all start with battler_31.
        player->SetParts(31, animator);
        animator_ = animator;
        // Woken last, once the renderer, the animator and the player all have their parts.
        go->SetActive(true);
    }
    engine::SpriteRenderer* renderer = nullptr;
    Scenes::Common::PartyMemberAnimator* animator_ = nullptr;
    Battler::Party::PartyMemberAnimationPlayer* player = nullptr;
};

TEST_F(SoldierMoves, OneShotMovesHandOverUnlessAnotherMoveComesFirst) {
    using State = Scenes::Common::PartyMemberAnimator::State;
    player->Play(Type::Attack);
    EXPECT_EQ(SpriteName(renderer), "battler_31_attack_1");
    EXPECT_EQ(animator_->GetCurrentState(), State::Attack);
    // 12 frames are 0.2 s. The fourth frame of the strike starts at 3 x 0.05 = 0.15 s, so the
    // hand-over to Idle has happened by then.
    Step(12);  // four frames at twice the speed: 0.15 s to the last
    EXPECT_EQ(player->CurrentAnimationType(), Type::Idle);
    EXPECT_EQ(animator_->GetCurrentState(), State::WalkRight);

    // Guarding during the strike: at once, and the strike's idle never comes.
    player->Play(Type::Attack);
    // Two frames are 0.03 s, well inside the strike, so its hand-over is still pending when the
    // guard begins.
    Step(2);
    player->Play(Type::Guarding);
    EXPECT_EQ(SpriteName(renderer), "battler_31_guard_1");
    // Half a second is longer than the whole strike, so a hand-over that had not been cancelled
    // would have replaced Guarding with Idle.
    Step(30);
    EXPECT_EQ(player->CurrentAnimationType(), Type::Guarding);

    // A guarded hit plays the three guard frames once, then holds the guarding frame.
    player->Play(Type::Guard);
    EXPECT_EQ(SpriteName(renderer), "battler_31_guard_2");
    EXPECT_FLOAT_EQ(Battler::Party::PartyMemberAnimationPlayer::TypeToSpeed.at(Type::Guard), 1.5f);
    // Three guard frames at 1.5 times the speed take 3 x 0.067 = 0.2 s, or 12 frames. 16 leave
    // room for the hand-over to Guarding.
    Step(16);
    EXPECT_EQ(player->CurrentAnimationType(), Type::Guarding);
    EXPECT_EQ(SpriteName(renderer), "battler_31_guard_1");

    // Released during the guard frames: idle at once, and it stays.
    player->Play(Type::Guard);
    Step(3);
    player->Play(Type::Idle);
    // The guard frames would have ended within these 30 frames. If their hand-over were still
    // alive, the soldier would be back in Guarding instead of Idle.
    Step(30);
    EXPECT_EQ(player->CurrentAnimationType(), Type::Idle);

    player->Play(Type::Dead);
    EXPECT_EQ(SpriteName(renderer), "battler_31_left_1");
    // None and a number outside the enum have no move to play, and both throw instead of leaving
    // the last move running.
    EXPECT_THROW(player->Play(Type::None), std::out_of_range);
    EXPECT_THROW(player->Play(static_cast<Type>(7)), std::out_of_range);
}

TEST_F(BattleVisualsTest, ASoldierOnTheFieldTurnsItsEventsIntoMoves) {
    using Type = Battler::Party::PartyMemberAnimationPlayer::AnimationType;
    const auto* prefab = Utility::AddressableManager::LoadPrefab<BattlePartyMember>("Prefabs/Battler_2.prefab");
    auto* member = GameObject::Instantiate(*prefab);
    auto* player = member->GetComponent<Battler::Party::PartyMemberAnimationPlayer>();
    struct Row {
        engine::Subject<engine::Unit>* stream;
        Type expected;
    };
    // Fired from top to bottom on one soldier, so each row starts from the move of the row before.
    // No frame passes in between, so no one-shot move can hand over and hide the result, and
    // OnDead stands last so that its sprite is the one left to check.
    const Row rows[] = {{&member->OnAppear, Type::Walk},          {&member->OnStartBattle, Type::Idle},
                        {&member->OnBeginGuarding, Type::Guarding}, {&member->OnGuard, Type::Guard},
                        {&member->OnEndGuarding, Type::Idle},     {&member->OnAttack, Type::Attack},
                        {&member->OnMoveToNext, Type::Walk},      {&member->OnDead, Type::Dead}};
    for (const Row& r : rows) {
        r.stream->OnNext();
        EXPECT_EQ(player->CurrentAnimationType(), r.expected);
    }
    // Prefab 2 draws the battler_32 family: the character number in the sprite names is not the
    // prefab's number.
    EXPECT_EQ(SpriteName(BodyOf(member)), "battler_32_left_1");
}

// ---- effects -------------------------------------------------------------------------------

TEST_F(BattleVisualsTest, HitsFlashAndShowOneHitSpriteAtATimeButNotOnAGuard) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<BattlePartyMember>("Prefabs/Battler_1.prefab");
    auto* member = GameObject::Instantiate(*prefab);
    auto* effect = member->GetComponentInChildren<DamageEffectPlayer>();
    auto* body = BodyOf(member);
    ASSERT_NE(effect, nullptr);

    effect->PlaySpriteEffect(false);
    EXPECT_EQ(Copies("DamageEffect"), 1);
    effect->PlaySpriteEffect(false);  // the first still plays: skipped
    EXPECT_EQ(Copies("DamageEffect"), 1);
    // 12 frames are 0.2 s, enough for the hit sprite to finish and free the player for the next
    // one.
    Step(12);
    EXPECT_EQ(Copies("DamageEffect"), 0);
    EXPECT_FALSE(effect->IsPlaying());

    member->BeginGuard();
    effect->PlaySpriteEffect(false);
    EXPECT_EQ(Copies("DamageEffect"), 0) << "a guarding soldier shows no hit sprite";
    member->OnDead.OnNext();  // but dying while guarding shows it
    EXPECT_EQ(Copies("DamageEffect"), 1);
    // Lets the dying sprite finish, so it is not still playing when the hits below begin.
    Step(12);

    // Two hits 0.05 s apart: each flashes, the first one's end turns both off.
    auto* target = member->GetComponentInChildren<AttackTarget>();
    // A shot at the soldier reaching it: the hit destroys the shot's collider object.
    auto hitOnce = [&] {
        // Calls the trigger handler directly, so no physics step is needed. The collider sits on a
        // child of the shot and carries the attack tag, and each call builds a fresh pair because
        // a hit uses up its collider object.
        auto* shot = GameObject::Create("Shot")->AddComponent<Attack>();
        shot->SetTarget(target);
        auto* hit = GameObject::Create("Hit", shot->transform());
        hit->SetTag(Attack::Tag);
        target->OnTriggerEnter2D(hit->AddComponent<engine::CircleCollider2D>());
    };
    hitOnce();
    EXPECT_FLOAT_EQ(Blend(body), DamageEffectPlayer::FlashBlend);
    Step(3);
    hitOnce();
    // 3 + 4 frames after the first hit but only 0.067 s after the second. A flash with a timer of
    // its own would still be on here.
    Step(4);  // 0.117 s after the first hit
    EXPECT_FLOAT_EQ(Blend(body), 0.0f);
    // Each hit shakes the picture, not the soldier, and the picture settles where it was.
    EXPECT_NE(body->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(member->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    // By 0.32 s after the second hit the shake has to be over, with no offset left behind on the
    // picture.
    Step(15);
    EXPECT_EQ(body->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(BattleVisualsTest, CriticalHitsPopTheStrikersPictureOncePerHalfSecond) {
    // A monster whose type soldier 1 is strong against, and one it is not.
    const auto advantage = MasterData::MD::Soldier().GetData(1).AdvantageMonsterType();
    // Zero means not found yet. The loop keeps the first mob of each kind, so the test follows the
    // monster sheet instead of relying on fixed ids.
    int weak = 0, other = 0;
    for (const auto& row : MasterData::MD::Monster().GetAllData()) {
        if (row.SpawnCategory() != SpawnCategory::Mob) continue;
        if (!weak && row.MonsterType() == advantage) weak = row.Id();
        if (!other && row.MonsterType() != advantage) other = row.Id();
    }
    // Without one mob of each kind the test would prove nothing, so it stops here.
    ASSERT_TRUE(weak && other);
    Monster* plain = MakeMonster(other, 1, SpawnCategory::Mob);
    auto* plainImage = plain->transform()->Find("Overlay/Critical");
    // The same soldier and the same power as below, so the monster's type is the only reason the
    // picture stays hidden.
    plain->Damage(SoldierShot(1, 1));
    EXPECT_FALSE(plainImage->gameObject()->activeSelf());

    Monster* monster = MakeMonster(weak, 1, SpawnCategory::Mob);
    auto* critical = monster->transform()->Find("Overlay/Critical");
    auto* group = critical->gameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(critical->gameObject()->activeSelf());
    monster->Damage(SoldierShot(1, 1));
    ASSERT_TRUE(critical->gameObject()->activeSelf());
    EXPECT_EQ(critical->gameObject()->GetComponent<engine::Image>()->sprite()->name(), "critical_1");
    // -30 is where the pop-up starts. The later checks use this height to tell a running pop-up
    // from a restarted one.
    EXPECT_FLOAT_EQ(critical->localPosition().y, -30);
    Step(15);
    monster->Damage(SoldierShot(1, 1));  // 0.25 s later: the pop-up runs on, not anew
    // A restart would have put the picture back at -30, so being higher shows that the second
    // critical hit left the running pop-up alone.
    EXPECT_GT(critical->localPosition().y, -30);
    // 25 frames, 0.42 s, after the first hit the picture is already fading. Ten more bring it to
    // 0.58 s, past the half second, and it is fully clear.
    Step(10);
    EXPECT_LT(group->alpha(), 1);
    Step(10);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    monster->Damage(SoldierShot(1, 1));  // over: a new one
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(BattleVisualsTest, TheFirstStrikeEndsTheSoldiersOutlineAndTheBossPictureSwitchesItsOwn) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<BattlePartyMember>("Prefabs/Battler_3.prefab");
    auto* member = GameObject::Instantiate(*prefab);
    auto* material = BodyOf(member)->material().get();
    EXPECT_TRUE(material->IsKeywordEnabled(BattleLooks::OutlineKeyword()));
    member->OnAttack.OnNext();
    EXPECT_FALSE(material->IsKeywordEnabled(BattleLooks::OutlineKeyword()));
    // Switched back on by hand, because otherwise a second strike that did nothing and one that
    // cleared the outline again would look the same.
    BattleLooks::SetOutline(material, true);
    member->OnAttack.OnNext();  // only the first strike switches it
    EXPECT_TRUE(material->IsKeywordEnabled(BattleLooks::OutlineKeyword()));

    auto makeImage = [](const char* name) {
        auto* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Image>();
    };
    engine::Image* boss = makeImage("Boss");
    engine::Image* other = makeImage("Other");
    auto* effect = boss->gameObject()->AddComponent<ChallengeBossImageEffectPlayer>();
    effect->SetImage(boss);
    effect->PlayShaderEffect();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(boss->materialForDrawing()->IsKeywordEnabled(BattleLooks::OutlineKeyword()));
    // The second image is there to show that the effect does not switch the keyword on a material
    // that both images share.
    EXPECT_FALSE(other->material()->IsKeywordEnabled(BattleLooks::OutlineKeyword()));
    effect->StopShaderEffect();
    EXPECT_FALSE(boss->materialForDrawing()->IsKeywordEnabled(BattleLooks::OutlineKeyword()));
}

TEST_F(BattleVisualsTest, ChallengeModeOutlinesTheMonsterFromItsSecondFrameUntilItDies) {
    for (bool challenge : {false, true}) {
        SCOPED_TRACE(challenge);
        // Set before the monster is built, so that it is already in force when the monster is
        // initialised and takes its first step.
        Save::DungeonStages().SetChallengeMode(1, challenge);
        Monster* monster = MakeMonster(5, 1, SpawnCategory::Boss);
        auto* material = BodyOf(monster)->material().get();
        // Off in both passes: even in challenge mode the outline needs one frame to appear.
        EXPECT_FALSE(material->IsKeywordEnabled(BattleLooks::OutlineKeyword()));
        Step();
        EXPECT_EQ(material->IsKeywordEnabled(BattleLooks::OutlineKeyword()), challenge);
        if (challenge) {
            EXPECT_FLOAT_EQ(material->GetFloat(BattleLooks::OutlineDistortionAmount()), 0.05f);
            EXPECT_FLOAT_EQ(material->GetFloat(BattleLooks::OutlineDistortionScrollSpeedY()), -0.1f);
        }
        // Far more than the monster's health. No frame passes before the next check, so the
        // outline must go at the moment of death and not with the fade.
        monster->GetHealth()->Damage(999999);
        EXPECT_FALSE(material->IsKeywordEnabled(BattleLooks::OutlineKeyword()));
        // Removed at once, so the second pass starts without the first pass's monster in the
        // scene.
        GameObject::DestroyImmediate(monster->gameObject());
    }
}

TEST_F(BattleVisualsTest, ADefeatedMonsterLightsUpAndFadesItsShadowAfterIt) {
    Monster* monster = MakeMonster(1, 1, SpawnCategory::Mob);
    auto* body = BodyOf(monster);
    auto* shadow = monster->transform()->Find("Shadow")->gameObject()->GetComponent<engine::SpriteRenderer>();
    auto brightness = [&] { return body->material()->GetFloat(BattleLooks::Brightness()); };
    // Damages the health directly, without a shot, so no hit flash or critical picture is
    // requested alongside the death effect. The times below count from this line.
    monster->GetHealth()->Damage(999999);
    Step(17);  // 0.28 s: still waiting
    EXPECT_FLOAT_EQ(body->color().a, 1);
    EXPECT_FLOAT_EQ(brightness(), 0);
    Step(10);  // 0.45 s: lighting up, fading, the shadow still whole
    // A loose bound instead of an exact value, so the check does not hang on the precise curve of
    // the brightening.
    EXPECT_GT(brightness(), 0.3f);
    EXPECT_LT(body->color().a, 1);
    EXPECT_FLOAT_EQ(shadow->color().a, 1);
    Step(10);  // 0.62 s: the shadow follows
    EXPECT_LT(shadow->color().a, 1);
    Step(25);  // 1.03 s
    // 62 frames in all. The brightness has returned to 0 as well, so the body ends clear and
    // without a leftover glow.
    EXPECT_FLOAT_EQ(body->color().a, 0);
    EXPECT_FLOAT_EQ(brightness(), 0);
    EXPECT_FLOAT_EQ(shadow->color().a, 0);
}

TEST_F(BattleVisualsTest, AChargeSendsThreeSparksThatShrinkAway) {
    Monster* monster = MakeMonster(1, 1, SpawnCategory::Mob);
    // Fires the event directly, without waiting for the monster to charge by itself. The first
    // spark comes at once, before any frame passes.
    monster->OnCharge.OnNext();
    EXPECT_EQ(Copies("ChargeSpark"), 1);
    Step(13);  // 0.22 s
    EXPECT_EQ(Copies("ChargeSpark"), 2);
    Step(12);  // 0.42 s: the first has shrunk away, the third came
    // Two again, but not the same two: 25 frames in, three have been sent and one is gone.
    EXPECT_EQ(Copies("ChargeSpark"), 2);
    Step(40);
    EXPECT_EQ(Copies("ChargeSpark"), 0);
    // Destroyed mid-series: no more sparks.
    monster->OnCharge.OnNext();
    // The sparks are root objects and not children of the monster, so they do not simply vanish
    // with it. The series itself has to stop when the monster is destroyed.
    GameObject::DestroyImmediate(monster->gameObject());
    Step(30);
    EXPECT_EQ(Copies("ChargeSpark"), 0);
}

TEST_F(BattleVisualsTest, TheGaugeWaitsForAMaximumAndHidesWhenEmpty) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<BattlePartyMember>("Prefabs/Battler_1.prefab");
    auto* member = GameObject::Instantiate(*prefab);
    // The argument includes inactive children, so the slider is found even while the gauge is
    // hidden.
    auto* slider = member->GetComponentInChildren<engine::Slider>(true);
    Health* health = member->GetHealth();
    EXPECT_FLOAT_EQ(slider->value(), 0);  // nothing yet: the maximum is 0
    health->Initialize(200, 50);
    // Maximum 200, current 50: 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_TRUE(slider->gameObject()->activeSelf());
    // Takes the last 50 points, and an empty gauge is hidden instead of shown at zero.
    health->Damage(50);
    EXPECT_FALSE(slider->gameObject()->activeSelf());
}

TEST_F(BattleVisualsTest, DamageNumbersStayHiddenUnlessAsked) {
    Monster* monster = MakeMonster(1, 1, SpawnCategory::Mob);
    auto* indicator = monster->GetComponent<DamageIndicator>();
    auto* original = monster->transform()->Find("Overlay/DamageNumber");
    EXPECT_FALSE(original->gameObject()->activeSelf());
    for (int i = 0; i < 5; ++i) monster->Damage(SoldierShot(2, 1));
    // Looks among the root objects; the loop below looks beside the original label, where a copy
    // would share its parent. The original itself is inactive and not counted.
    EXPECT_EQ(Copies("DamageNumber"), 0);
    int numbers = 0;
    for (const auto& child : original->parent()->gameObject()->children())
        if (child->activeSelf() && child->name().rfind("DamageNumber", 0) == 0) ++numbers;
    EXPECT_EQ(numbers, 0);

    engine::Label* label = indicator->Show(AttackPower(10), {0, 0});
    ASSERT_NE(label, nullptr);
    // The raw pointer must not be used once the label is destroyed. This reference turns false
    // then, which lets the last check ask safely.
    const engine::Ref<engine::Label> shown = label;
    // A power of 10 may be shown as 10 or 9, so the test accepts both.
    EXPECT_TRUE(label->text() == "10" || label->text() == "9");
    const float start = label->transform()->localPosition().y;
    Step(45);
    // After 45 frames, 0.75 s, the number has all but finished its rise; the half unit allows for
    // the end of the curve.
    EXPECT_NEAR(label->transform()->localPosition().y, start + DamageIndicator::RiseUnits, 0.5f);
    Step(20);
    EXPECT_FALSE(shown) << "gone once faded";
}

// ---- the field -----------------------------------------------------------------------------

TEST_F(BattleVisualsTest, TheFieldChangesItsBackdropAtOnceFirstAndUnderTheCoverLater) {
    auto* canvas = GameObject::Create("Canvas");
    const BattleScreenParts parts = BattleScreenLayout::Build(nullptr, canvas->transform());
    BattleField* field = parts.Field;
    // A freshly built field is folded flat: its height scale is 0 until Show opens it.
    EXPECT_FLOAT_EQ(field->transform()->localScale().y, 0);
    // The cast holds only because the test engine runs with the recording backend, which keeps a
    // list of the effects played.
    auto& audio = static_cast<engine::RecordingAudioBackend&>(engine::Engine::Current().Service<engine::IAudioBackend>());
    const std::string fadeClip(Scenes::Common::Audio::SeExtension::GetName(Scenes::Common::Audio::Se::BattleFade));
    auto fades = [&] {
        int n = 0;
        // A sound may be recorded under its clip name or under an address that contains it, so
        // either one counts.
        for (const auto& e : audio.effects())
            if (e.clip == fadeClip || e.address.find(fadeClip) != std::string::npos) ++n;
        return n;
    };

    MessageSystem::Publish(Msg::QuestStartMessage::Create(4));
    EXPECT_EQ(field->Cover()->sprite()->name(), "dungeon_bg_4_cover");
    EXPECT_FALSE(field->Cover()->gameObject()->activeSelf());
    EXPECT_EQ(field->Background()->sprite()->name(), "dungeon_bg_4_1");

    // The first battle of a quest: no cover, no sound.
    MessageSystem::Publish(Msg::DungeonBattleStartMessage::Create(17, false));
    // The backdrop has changed although no frame has passed, which shows that this path does not
    // wait for the cover.
    EXPECT_EQ(fades(), 0);
    EXPECT_EQ(field->Background()->sprite()->name(), "dungeon_bg_4_2");
    // The boss, under the cover: its backdrop shows once the cover fills the field.
    MessageSystem::Publish(Msg::DungeonBattleStartMessage::Create(18, true));
    EXPECT_EQ(fades(), 1);
    EXPECT_TRUE(field->Cover()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(field->Cover()->transform()->localPosition().x, BattleField::CoverOffset);
    // 0.17 s in, the cover is still moving over the field, so the old backdrop must stay. Changing
    // it now would show the switch.
    Step(10);
    EXPECT_EQ(field->Background()->sprite()->name(), "dungeon_bg_4_2");
    Step(6);  // 0.27 s
    EXPECT_EQ(field->Background()->sprite()->name(), "dungeon_bg_4_3");
    // 32 frames, 0.53 s, after the message the cover has passed and is switched off, ready for the
    // next battle.
    Step(16);
    EXPECT_FALSE(field->Cover()->gameObject()->activeSelf());

    auto show = field->Show(field->GetCancellationTokenOnDestroy());
    // 14 frames, 0.23 s, must be enough for the field to unfold, and later to fold again. The task
    // has to report its end too, since callers can wait on it.
    Step(14);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(field->transform()->localScale().y, 1);
    auto hide = field->Hide(field->GetCancellationTokenOnDestroy());
    Step(14);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(field->transform()->localScale().y, 0);
}

TEST_F(BattleVisualsTest, AMidFightFrameDrawsTheWholeStage) {
    auto* canvasGo = GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    // With this mode and a camera set, the canvas is drawn through the main camera like the rest
    // of the scene.
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(engine::Camera::main());
    const BattleScreenParts parts = BattleScreenLayout::Build(nullptr, canvasGo->transform());
    MessageSystem::Publish(Msg::QuestStartMessage::Create(3));
    // Switched on by hand so that the guard button can turn up among the drawn sprites.
    parts.GuardButtonObject->gameObject()->SetActive(true);
    // The field starts with a height of 0, so it has to be opened before the battle for its
    // contents to be seen.
    auto show = parts.Field->Show(parts.Field->GetCancellationTokenOnDestroy());
    Step(15);
    const auto& stage = MasterData::MD::DungeonStage().GetData(3);
    parts.Processor->Initialize(&stage, PartyStatus({1, 2, 3}), DungeonMonsterSelector(3).Select());
    auto quest = parts.Processor->StartProcess(parts.Processor->GetCancellationTokenOnDestroy());

    // Collects names over the whole run, because shots and hit sprites last only a few frames and
    // no single frame is sure to hold them all.
    std::set<std::string> drawn;
    // 240 frames are four seconds of battle, in which the party has to walk, attack and be hit at
    // least once.
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        for (const auto& c : builder.Build().commands)
            if (c.sprite) drawn.insert(c.sprite->name());
    }
    // The player's own sprite depends on the saved looks, so the expected name is built from the
    // save.
    const std::string looks = "player_" + std::to_string(Save::Player().GetLooksType().IntValue()) + "_right";
    // These are the beginnings of names, so any animation frame of a family counts as having been
    // drawn.
    for (const char* family : {"dungeon_bg_3", "dungeon_ground", "battler_31_right", "battler_32_attack",
                               "battler_33_right", looks.c_str(), "battle_shadow", "battle_hp", "shot_soldier",
                               "battle_guard", "damage_effect", "item"}) {
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const std::string& n) { return n.rfind(family, 0) == 0; }))
            << family;
    }
    // Which monsters appear is up to the selector, so any monster sprite will do.
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const std::string& n) { return n.rfind("monster_", 0) == 0; }));
}

} // namespace
