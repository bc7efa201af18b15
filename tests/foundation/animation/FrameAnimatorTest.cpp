/*
 * Checks frame-by-frame sprite animation on simulated time, first the plain animator and then the
 * character classes built on it. The first fixture puts a renderer and an animator on one object
 * and logs finish and loop events with the frame on show, so a test can compare pictures, order
 * and timing. The second group covers the tables that turn ids into sprite lists, the two walking
 * characters, and an awaitable one-shot attack. Sprites are compared with what the atlas returns
 * for the same name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/CancellationToken.h"
#include "engine/ui/Image.h"
#include "foundation/SpriteManager.h"
#include "foundation/animation/AnimationSprites.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/animation/PartyMemberAnimator.h"
#include "foundation/animation/SimpleImageAnimator.h"
#include "foundation/animation/SimpleSpriteAnimator.h"
#include "foundation/animation/SpriteCharacterAnimator.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Scenes::Common::AdviserAnimationSprites;
using Korvane::Scripts::Scenes::Common::CharacterAnimationSprites;
using Korvane::Scripts::Scenes::Common::CharacterAnimatorState;
using Korvane::Scripts::Scenes::Common::ImageCharacter;
using Korvane::Scripts::Scenes::Common::MonsterAnimationSprites;
using Korvane::Scripts::Scenes::Common::PartyMemberAnimator;
using Korvane::Scripts::Scenes::Common::PlayerAnimationSprites;
using Korvane::Scripts::Scenes::Common::PlayerLooksType;
using Korvane::Scripts::Scenes::Common::SpriteCharacterAnimator;
using Korvane::Scripts::Utility::SimpleImageAnimator;
using Korvane::Scripts::Utility::SimpleSpriteAnimator;
using Korvane::Scripts::Utility::SpriteList;
using Korvane::Scripts::Utility::SpriteManager;
using State = SimpleSpriteAnimator::State;

// Frames in steps of 1/8 s, exact in binary, so the timing checks hold to the frame.
constexpr double Dt = 0.125;

// Keeps one entry per name in the given order, with whatever the atlas returned, so an index in
// the list is also an index in the names.
SpriteList Atlas(std::vector<std::string> names) {
    SpriteList out;
    for (const auto& n : names) out.push_back(SpriteManager::GetAtlasSprite(n));
    return out;
}

// Holds one animated object per test. The raw pointers belong to that object and are of no use
// once it is destroyed.
class FrameAnimatorTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Walker");
        renderer = go->AddComponent<engine::SpriteRenderer>();
        // The design sprite is an "up" picture, none of the four "down" frames, so Frame() can
        // tell a stopped animator from one that shows frame 0.
        design = SpriteManager::GetAtlasSprite("chara_1_up_1");
        renderer->SetSprite(design);
        animator = go->AddComponent<SimpleSpriteAnimator>();
        frames = Atlas({"chara_1_down_1", "chara_1_down_2", "chara_1_down_3", "chara_1_down_4"});
        // The frame is read inside the handler, so an entry such as "finish@3" records what was on
        // show when the event was raised, not after the update ended.
        animator->OnFinish().Subscribe([this](engine::Unit) { log.push_back("finish@" + Frame()); }).AddTo(animator);
        animator->OnLoop().Subscribe([this](engine::Unit) { log.push_back("loop@" + Frame()); }).AddTo(animator);
    }
    // Which frame the renderer shows, as its index in `frames` (or "design"/"none").
    std::string Frame() const {
        // Searches the fixture's own list, so a test that gives the animator other sprites only
        // gets an index if they also occur in `frames`.
        for (size_t i = 0; i < frames.size(); ++i)
            if (renderer->sprite() == frames[i]) return std::to_string(i);
        return renderer->sprite() == design ? "design" : "none";
    }
    // The frame shown after each of `n` steps.
    std::vector<std::string> Run(int n) {
        std::vector<std::string> out;
        // Samples after each step, not before: the first entry is the picture at time Dt, and
        // frame 0 at time zero has to be checked separately.
        for (int i = 0; i < n; ++i) {
            Step(1, Dt);
            out.push_back(Frame());
        }
        return out;
    }

    engine::SpriteRenderer* renderer = nullptr;
    SimpleSpriteAnimator* animator = nullptr;
    std::shared_ptr<const engine::Sprite> design;
    SpriteList frames;
    std::vector<std::string> log;
};

TEST_F(FrameAnimatorTest, FourFramesCycleWithOneFinishAndOneLoopPerCycle) {
    // Missing pictures would be equal to each other, and Frame() would then report index 0 for all
    // of them.
    for (const auto& f : frames) ASSERT_NE(f, nullptr);
    animator->SetSprites(frames);
    animator->Play();
    // Play shows the first frame at once, before time has moved.
    EXPECT_EQ(Frame(), "0");
    // 0.5 s a frame: four steps each; the last frame waits one update longer for the loop.
    const std::vector<std::string> want{"0", "0", "0", "1", "1", "1", "1", "2", "2", "2", "2", "3",
                                        "3", "3", "3", "3", "0", "0", "0", "0"};
    // Frame 1 comes at step 4, frame 2 at step 8 and frame 3 at step 12. Frame 0 is back at step
    // 17, so a cycle takes 17 steps, not 16.
    EXPECT_EQ(Run(20), want);
    EXPECT_EQ(log, (std::vector<std::string>{"finish@3", "loop@3"}));
    // This makes 36 steps. The second finish falls at step 17 + 12 = 29, and a third would need
    // step 46, so exactly one more pair is due.
    Run(16);
    EXPECT_EQ(log, (std::vector<std::string>{"finish@3", "loop@3", "finish@3", "loop@3"}));
}

TEST_F(FrameAnimatorTest, CatchUpGoesOnPastTheLastFrameInOneLongUpdate) {
    animator->SetSprites(frames);
    animator->Play();
    // 1.75 s at once: three frame changes reach the last frame (finish), then the loop goes on
    // and wraps to frame 0 with the time left.
    Step(1, 2.0);
    // The picture has already wrapped, yet there is no loop entry: within one long update the wrap
    // and the loop event are separate things.
    EXPECT_EQ(log, (std::vector<std::string>{"finish@3"}));
    EXPECT_EQ(Frame(), "0");
    EXPECT_EQ(animator->state(), State::Waiting);
}

TEST_F(FrameAnimatorTest, RepeatDelayHoldsTheLastFrame) {
    // The pause counts from the finish, not from the start of the cycle.
    animator->SetDelayPerRepeat(1.0f);
    animator->SetSprites(frames);
    animator->Play();
    Run(12);  // 1.5 s: frame 3 shows, finish
    EXPECT_EQ(log, (std::vector<std::string>{"finish@3"}));
    Run(7);  // 0.875 s of the 1 s pause
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(Frame(), "3");
    // The eighth step completes the 1 s pause. The loop event is raised while frame 3 is still on
    // show, and frame 0 needs another 0.5 s, the four steps below.
    Run(1);
    EXPECT_EQ(log.back(), "loop@3");
    Run(4);
    EXPECT_EQ(Frame(), "0");
}

TEST_F(FrameAnimatorTest, HeldFramesAndSpeed) {
    struct Case {
        const char* name;
        float delay;
        float speed;
        std::string after2s;
    };
    // Each case runs 2 s. At half speed 1 s of it counts, which is two frames of 0.5 s, hence "2".
    // A delay of zero or less means hold the frame, not change it on every update.
    const Case cases[] = {
        {"delay 0 holds frame 0", 0.f, 1.f, "0"},
        {"negative delay holds", -1.f, 1.f, "0"},
        {"negative speed stores 0", 0.5f, -2.f, "0"},
        {"half speed", 0.5f, 0.5f, "2"},
    };
    // The cases share one animator, so log, delay and speed carry over unless they are set again
    // here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        animator->Stop();
        animator->SetDelayPerFrame(c.delay);
        animator->SetSpeed(c.speed);
        // A negative speed is stored as 0, so time can stand still but not run backwards.
        EXPECT_GE(animator->speed(), 0.f);
        animator->SetSprites(frames);
        // A fresh cycle: the wait at the end of the last case reset nothing, so start anew.
        animator->Play();
        Run(16);
        EXPECT_EQ(Frame(), c.after2s);
    }
    // The stored 0 lets time pass again once raised.
    animator->SetDelayPerFrame(0.5f);
    // The second spent at speed 0 is not saved up: after the speed returns to 1, four steps give
    // exactly one frame change. Had the time been kept, the picture would be further on.
    animator->SetSpeed(-2);
    animator->Play();
    Run(8);
    EXPECT_EQ(Frame(), "0");
    animator->SetSpeed(1);
    Run(4);
    EXPECT_EQ(Frame(), "1");
}

TEST_F(FrameAnimatorTest, PlayKeepsTheElapsedTimeAndStopShowsTheDesignSprite) {
    animator->SetSprites(frames);
    animator->Play();
    Run(3);  // 0.375 s towards frame 1
    // Frame 0 would show here with or without the kept time. The next step tells the two apart, as
    // a clock reset by Play would need four more steps to reach frame 1.
    animator->Play();
    EXPECT_EQ(Frame(), "0");
    Run(1);  // 0.5 s in all: the restart steps on at once
    EXPECT_EQ(Frame(), "1");
    animator->Stop();
    EXPECT_EQ(Frame(), "design");
    EXPECT_EQ(animator->state(), State::None);
    // Eight steps are two frame delays, enough for an animator that was still running to replace
    // the design sprite.
    Run(8);
    EXPECT_EQ(Frame(), "design");
}

TEST_F(FrameAnimatorTest, OneFrameListFinishesEveryDelay) {
    animator->SetSprites(Atlas({"chara_1_down_1"}));
    animator->Play();
    Run(16);
    // finish at 0.5 s, loop, finish 0.5 s later ...: four finishes in 2 s, less the loop updates.
    int finishes = 0;
    // rfind with position 0 is a prefix test, so loop entries add nothing to the count.
    for (const auto& e : log) finishes += e.rfind("finish", 0) == 0;
    // A round takes five steps, four up to the finish and one more for the loop. The finishes fall
    // at steps 4, 9 and 14, and the next would be step 19, past the 16 that run.
    EXPECT_EQ(finishes, 3);
}

TEST_F(FrameAnimatorTest, EmptyListShowsNothingNewAndRaisesNothing) {
    animator->SetSprites({});
    EXPECT_EQ(Frame(), "design");
    animator->Play();
    // Five seconds, ten frame delays, in which a wrong index or a finish on an empty list would
    // show up.
    Run(40);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Frame(), "design");
    // Called directly, without the update loop in between, the method still has to cope with a
    // list that has no next frame.
    animator->ShowNextFrame();
    EXPECT_EQ(Frame(), "design");
}

TEST_F(FrameAnimatorTest, DestroyedWhileFinishingRaisesNothingMore) {
    animator->SetSprites(frames);
    // The handler destroys the animator's own object while its update is still raising the event,
    // so the animator must not go on with its loop once the handler returns.
    animator->OnFinish().Subscribe([this](engine::Unit) { engine::DestroyImmediate(animator->gameObject()); })
        .AddTo(animator);
    animator->Play();
    // Ten frame delays in one update: three reach the last frame, and plenty of time is left over
    // that would lead to further events.
    Step(1, 5.0);
    EXPECT_EQ(log, (std::vector<std::string>{"finish@3"}));
    // `renderer` and `animator` now point to destroyed components, so from here on only the log
    // may be read.
    Step(8, Dt);
    EXPECT_EQ(log.size(), 1u);
}

class CharacterTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Runs before each test body, after the base fixture is up, so that ImageCharacter::Create
        // has its template.
        ImageCharacter::RegisterTemplate();
    }
};

TEST_F(CharacterTest, SpriteTablesNameTheirFramesAndResolveForTheCast) {
    using L = std::vector<std::string>;
    auto names = [](const SpriteList& list, const L& want) {
        // A failed ASSERT leaves only the lambda. It guards the indexing below, and the remaining
        // tables are still checked.
        ASSERT_EQ(list.size(), want.size());
        // Two missing sprites would also compare equal here, which is why the walk lists are
        // checked for null separately further down.
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(list[i], SpriteManager::GetAtlasSprite(want[i])) << want[i];
    };
    names(CharacterAnimationSprites::GetIdleSprites(7), L{"chara_7_down_1"});
    names(CharacterAnimationSprites::GetLeftSprites(7), L{"chara_7_left_1", "chara_7_left_2", "chara_7_left_3", "chara_7_left_4"});
    names(PlayerAnimationSprites::GetRightSprites(2), L{"player_2_right_1", "player_2_right_2", "player_2_right_3", "player_2_right_4"});
    // The dance starts and ends on the same "down" picture, so five entries use four different
    // sprites.
    names(AdviserAnimationSprites::GetDanceSprites(),
          L{"adviser_down_1", "adviser_left_1", "adviser_up_1", "adviser_right_1", "adviser_down_1"});
    names(MonsterAnimationSprites::GetIdleSprites(3), L{"monster_3_idle_1", "monster_3_idle_2"});
    names(MonsterAnimationSprites::GetAttackSprites(3), L{"monster_3_attack"});
    names(MonsterAnimationSprites::GetDamageSprites(3), L{"monster_3_damage"});

    // Every frame of the cast (the content's character ids), both looks and the adviser is drawn.
    std::vector<SpriteList> all;
    // The ids have gaps (19, 20 and 25 to 30), so they are listed one by one. A new character has
    // to be added here to be covered.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31, 32, 33}) {
        for (auto f : {CharacterAnimationSprites::GetDownSprites, CharacterAnimationSprites::GetUpSprites,
                       CharacterAnimationSprites::GetLeftSprites, CharacterAnimationSprites::GetRightSprites})
            all.push_back(f(id));
    }
    for (int looks : {1, 2}) {
        for (auto f : {PlayerAnimationSprites::GetDownSprites, PlayerAnimationSprites::GetUpSprites,
                       PlayerAnimationSprites::GetLeftSprites, PlayerAnimationSprites::GetRightSprites})
            all.push_back(f(looks));
    }
    for (auto f : {AdviserAnimationSprites::GetDownSprites, AdviserAnimationSprites::GetUpSprites,
                   AdviserAnimationSprites::GetLeftSprites, AdviserAnimationSprites::GetRightSprites})
        all.push_back(f());
    for (const auto& list : all) {
        // A walk has four frames in each direction, for characters, players and the adviser alike.
        ASSERT_EQ(list.size(), 4u);
        for (const auto& s : list) EXPECT_NE(s, nullptr);
    }
    // An id without pictures gives empty frames, not a failure.
    for (const auto& s : CharacterAnimationSprites::GetDownSprites(999)) EXPECT_EQ(s, nullptr);
}

TEST_F(CharacterTest, ImageCharacterInitializesOnlyForANewId) {
    auto* canvasGo = engine::GameObject::Create("Canvas");
    auto* character = ImageCharacter::Create(canvasGo->transform());
    ASSERT_NE(character, nullptr);
    auto* image = character->GetComponent<engine::Image>();
    character->InitializePlayIfNeeded(5, CharacterAnimatorState::WalkDown);
    EXPECT_EQ(character->GetCharacterId(), 5);
    EXPECT_EQ(image->sprite(), SpriteManager::GetAtlasSprite("chara_5_down_1"));
    // Here Idle has one standing frame, unlike SpriteCharacterAnimator below, whose Idle list is
    // empty.
    EXPECT_EQ(character->animator()->GetSprites(CharacterAnimatorState::Idle).size(), 1u);
    Step(2, 0.25);
    EXPECT_EQ(image->sprite(), SpriteManager::GetAtlasSprite("chara_5_down_3"));
    character->Stop();
    // Same id, another state: nothing, not even the state.
    character->InitializePlayIfNeeded(5, CharacterAnimatorState::WalkLeft);
    // The id alone decides. After Stop the animator stays at None and the old state is kept, so
    // this call can neither resume nor turn a character that already has the id.
    EXPECT_EQ(character->animator()->GetCurrentState(), CharacterAnimatorState::WalkDown);
    EXPECT_EQ(character->animator()->animator()->state(), SimpleImageAnimator::State::None);
    Step(4, 0.25);
    // A new id replaces the sprites and starts playing even after a Stop, with the first frame of
    // the requested state on show at once.
    character->InitializePlayIfNeeded(6, CharacterAnimatorState::WalkLeft);
    EXPECT_EQ(image->sprite(), SpriteManager::GetAtlasSprite("chara_6_left_1"));
    // An id without pictures: no frame and no plain box.
    character->InitializePlayIfNeeded(999, CharacterAnimatorState::WalkUp);
    Step(4, 0.25);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FALSE(image->enabled());
}

TEST_F(CharacterTest, SpriteCharacterPlaysWalksAndLeavesIdleEmpty) {
    auto* go = engine::GameObject::Create("Customer");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* frames = go->AddComponent<SimpleSpriteAnimator>();
    auto* walker = go->AddComponent<SpriteCharacterAnimator>();
    walker->SetAnimator(frames);
    walker->SetSpritesByCharacterId(3);
    // Idle has no frames for this class, so playing it leaves the last walk picture up.
    EXPECT_TRUE(walker->GetSprites(CharacterAnimatorState::Idle).empty());
    // The Male looks select the "player_1" pictures.
    walker->SetSpritesByPlayerId(PlayerLooksType::Male);
    walker->Play(CharacterAnimatorState::WalkRight);
    EXPECT_EQ(renderer->sprite(), SpriteManager::GetAtlasSprite("player_1_right_1"));
    EXPECT_TRUE(frames->IsPlaying());
    walker->SetSpritesAdviser();
    walker->Play(CharacterAnimatorState::WalkUp);
    EXPECT_EQ(renderer->sprite(), SpriteManager::GetAtlasSprite("adviser_up_1"));
    // Idle: the empty list holds what shows.
    walker->Play(CharacterAnimatorState::Idle);
    // Time has to pass here, because a walk that was still running would have moved on to another
    // picture.
    Step(10, 0.25);
    EXPECT_EQ(renderer->sprite(), SpriteManager::GetAtlasSprite("adviser_up_1"));
}

TEST_F(CharacterTest, OneShotAttackAtDoubleSpeedEndsInHalfASecondOnTheDesignSprite) {
    auto* go = engine::GameObject::Create("Soldier");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    const auto design = SpriteManager::GetAtlasSprite("battler_31_right_1");
    renderer->SetSprite(design);
    auto* frames = go->AddComponent<SimpleSpriteAnimator>();
    auto* member = go->AddComponent<PartyMemberAnimator>();
    member->SetAnimator(frames);
    member->SetSprites(PartyMemberAnimator::State::Attack,
                       Atlas({"battler_31_attack_1", "battler_31_attack_2", "battler_31_attack_3"}));
    bool done = false;
    // The lambda captures nothing on purpose. The closure is a temporary that is gone after this
    // statement, while parameters are kept in the coroutine's own frame. `done` is passed by
    // reference and outlives the task.
    [](PartyMemberAnimator* m, bool& d) -> engine::Task<> {
        co_await m->PlayOneShot(PartyMemberAnimator::State::Attack, 2, {});
        d = true;
    }(member, done).Forget();
    // The task runs up to its first wait inside the call, so the first attack frame shows before
    // any step.
    EXPECT_EQ(renderer->sprite(), SpriteManager::GetAtlasSprite("battler_31_attack_1"));
    // Double speed turns 0.5 s a frame into 0.25 s: the second picture comes at 0.25 s and the
    // third at 0.5 s.
    Step(3, Dt);  // 0.375 s
    EXPECT_FALSE(done);
    EXPECT_EQ(renderer->sprite(), SpriteManager::GetAtlasSprite("battler_31_attack_2"));
    Step(1, Dt);  // 0.5 s: the last frame, and the stop
    EXPECT_TRUE(done);
    // The third picture is never seen between steps, because the stop in the same update puts the
    // design sprite back.
    EXPECT_EQ(renderer->sprite(), design);
    EXPECT_EQ(frames->state(), SimpleSpriteAnimator::State::None);

    // Cancelled before the end: the awaiting code sees the cancellation.
    engine::CancellationTokenSource cts;
    bool cancelled = false;
    [](PartyMemberAnimator* m, engine::CancellationToken t, bool& c) -> engine::Task<> {
        try {
            co_await m->PlayOneShot(PartyMemberAnimator::State::Attack, 1, t);
        } catch (const engine::OperationCanceledException&) {
            c = true;
        }
    }(member, cts.Token(), cancelled).Forget();
    // At normal speed the attack needs 1 s to reach its last frame. Cancelling after 0.125 s
    // therefore cannot be mistaken for a regular end.
    Step(1, Dt);
    cts.Cancel();
    // The check follows one more update, so it does not settle whether the exception arrives
    // inside Cancel or in the next step.
    Step(1, Dt);
    EXPECT_TRUE(cancelled);
}

} // namespace
