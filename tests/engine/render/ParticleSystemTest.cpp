/*
 * Steps particle systems in frames of 0.125 s and checks emission, lifetime, playback state,
 * motion and simulation space against values worked out by hand. Systems from Make stay silent
 * until a test gives them a rate or a burst. Counts and positions are read after whole frames, and
 * a burst due at the end of a frame fires in the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public engine::testing::EngineFixture {
 protected:
  // The object is inactive while it is set up, so the play-on-awake choice is already in place
  // when activation wakes the system. The fixed seed makes runs repeatable, and the rate of 0
  // leaves emission to the test.
  ParticleSystem* Make(bool playOnAwake = false) {
    GameObject* go = GameObject::Create("ps");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetPlayOnAwake(playOnAwake);
    ps->SetRandomSeed(42);
    ps->SetRateOverTime(0);
    ps->SetStartLifetime(1);
    go->SetActive(true);
    return ps;
  }
  static constexpr double Frame = 0.125;  // exact in binary, so cycle ends fall on frame ends
};

std::vector<Vector2> Positions(const ParticleSystem& ps) {
  std::vector<Vector2> out;
  for (auto& p : ps.particles()) out.push_back(p.position);
  return out;
}

TEST_F(ParticleSystemTest, SameSeedReplaysTheSameParticles) {
  ParticleSystem* a = Make();
  ParticleSystem* b = Make();
  for (ParticleSystem* ps : {a, b}) {
    ps->SetStartSpeed({10, 50});
    ps->SetStartSize({1, 3});
    // One burst of five at time 0, with speed and size drawn from ranges, so equal positions
    // depend on equal random numbers.
    ps->SetBursts({{0, 5}});
    ps->Play();
  }
  Step(3, Frame);
  ASSERT_EQ(a->particleCount(), 5);
  EXPECT_EQ(Positions(*a), Positions(*b));
  const auto first = Positions(*a);
  // Clearing removes the first run's particles, so the positions compared below come from the
  // second run alone.
  a->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  a->Play();
  Step(3, Frame);
  EXPECT_EQ(Positions(*a), first) << "a fixed seed replays on every Play";

  b->SetUseAutoRandomSeed(true);
  b->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  b->Play();
  Step(3, Frame);
  EXPECT_NE(Positions(*b), first);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndInBursts) {
  ParticleSystem* ps = Make();
  // Far longer than the test runs, so no particle dies and the counts are pure emission.
  ps->SetStartLifetime(100);
  ps->SetRateOverTime(8);
  ps->SetDuration(1);
  ps->SetBursts({{0, 5}, {0.5f, 2}});
  ps->Play();
  Step(1, Frame);
  // A rate of 8 per second gives one particle per 0.125 s frame, on top of the burst of five.
  EXPECT_EQ(ps->particleCount(), 5 + 1);
  Step(3, Frame);
  // Four frames end exactly at 0.5 s, and the second burst has not fired yet.
  EXPECT_EQ(ps->particleCount(), 5 + 4);
  Step(1, Frame);  // the burst at 0.5 s
  EXPECT_EQ(ps->particleCount(), 5 + 2 + 5);
  Step(3, Frame);  // one full cycle
  EXPECT_EQ(ps->particleCount(), 5 + 2 + 8);
  Step(8, Frame);  // a looping system fires its bursts again
  // After 16 frames, or two cycles of 1 s, the total is 2 * 15 = 30.
  EXPECT_EQ(ps->particleCount(), 2 * (5 + 2 + 8));
}

TEST_F(ParticleSystemTest, OneShotStopsPlayingWhenItsLastParticleDies) {
  ParticleSystem* ps = Make();
  ps->SetLoop(false);
  ps->SetDuration(0.5f);
  ps->SetStartLifetime(1);
  ps->SetBursts({{0, 4}});
  ps->Play();
  Step(1, Frame);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 4);
  Step(5, Frame);
  // Six frames are 0.75 s: emission ended at 0.5 s, but the particles live for 1 s.
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "still playing while particles live";
  // Now at 1.5 s, past the end of every particle's life.
  Step(6, Frame);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesLiveOnAndClearRemovesThem) {
  ParticleSystem* ps = Make();
  ps->SetRateOverTime(20);
  ps->Play();
  Step(5, Frame);
  const int alive = ps->particleCount();
  ASSERT_GT(alive, 0);
  ps->Stop();
  // After Stop() the system is neither playing nor stopped while particles remain. This differs
  // from a one-shot that runs out by itself, which counts as playing until its last particle dies.
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());
  Step(1, Frame);
  // The oldest particle is at most 0.75 s old here, under its lifetime of 1 s.
  EXPECT_EQ(ps->particleCount(), alive) << "no new particles, none died yet";
  Step(10, Frame);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  Step(5, Frame);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying()) << "Clear does not stop playback";
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ChildrenFollowPlayAndStop) {
  ParticleSystem* parent = Make();
  GameObject* childGo = GameObject::Create("child", parent->transform());
  auto* child = childGo->AddComponent<ParticleSystem>();
  child->SetPlayOnAwake(false);
  child->SetRateOverTime(0);
  child->SetBursts({{0, 1}});
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  // With false the call stays with the parent and leaves the child running.
  parent->Stop(false);
  EXPECT_TRUE(child->isPlaying());
  // The parent has already been stopped, yet the call must still reach the child.
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, RunsOnScaledTime) {
  ParticleSystem* ps = Make();
  ps->SetBursts({{0, 1}});
  ps->SetStartSpeed(10);
  // 90 degrees points along +y, and with no spread the particle flies straight up.
  ps->SetEmitAngle(90);
  ps->SetEmitSpread(0);
  ps->Play();
  Step(1, Frame);
  engine().SetTimeScale(0);
  const Vector2 before = ps->particles().at(0).position;
  Step(5, Frame);
  EXPECT_EQ(ps->particles().at(0).position, before);
  // The system's own clock stands still as well: five frames at time scale 0 add nothing to the
  // first 0.125 s.
  EXPECT_NEAR(ps->time(), 0.125f, 1e-5f);
  engine().SetTimeScale(1);
  Step(1, Frame);
  // Speed 10 for one frame of 0.125 s is 1.25 units up.
  EXPECT_NEAR(ps->particles().at(0).position.y, before.y + 1.25f, 1e-4f);
}

TEST_F(ParticleSystemTest, MovesWithGravityAndFadesOut) {
  ParticleSystem* ps = Make();
  ps->SetBursts({{0, 1}});
  ps->SetStartSpeed(0);
  ps->SetStartLifetime(1.25f);
  ps->SetGravity({0, -100});
  ps->SetStartColor(Color(1, 0, 0, 0.8f));
  ps->SetFadeOverLifetime(true, 0);
  ps->Play();
  // The particle appears in this frame with age 0, so only the five frames after it count towards
  // its age.
  Step(1, Frame);  // born
  Step(5, Frame);  // half its life
  const auto& p = ps->particles().at(0);
  EXPECT_NEAR(p.age, 0.625f, 1e-4f);
  // Gravity of -100 over 0.625 s gives -62.5.
  EXPECT_NEAR(p.velocity.y, -62.5f, 1e-3f);
  // A loose bound: exact motion would give about -19.5, and stepping by frames lands somewhat off
  // that.
  EXPECT_LT(p.position.y, -10);
  // Halfway through its life, the fade towards 0 leaves half of the starting alpha, 0.8 * 0.5 =
  // 0.4.
  EXPECT_NEAR(p.color.a, 0.4f, 1e-4f);
  EXPECT_EQ(p.color.r, 1.f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndTheParticleCap) {
  ParticleSystem* ps = Make(true);
  EXPECT_TRUE(ps->isPlaying());
  ps->SetMaxParticles(3);
  // Set after playback has begun but before the first step, so the burst at time 0 still fires.
  // The cap cuts its ten particles to three.
  ps->SetBursts({{0, 10}});
  Step(1, Frame);
  EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
  ParticleSystem* local = Make();
  ParticleSystem* world = Make();
  world->SetSimulationSpace(ParticleSystemSimulationSpace::World);
  for (ParticleSystem* ps : {local, world}) {
    // Moved before Play, so the particles are born with the system already at (100, 0).
    ps->transform()->SetPosition({100, 0, 0});
    ps->SetStartSpeed(0);
    ps->SetBursts({{0, 1}});
    ps->Play();
  }
  Step(1, Frame);
  // Local particles are stored relative to the system, world ones in world coordinates, so the
  // same birthplace reads as (0, 0) and (100, 0).
  EXPECT_EQ(local->particles().at(0).position, Vector2(0, 0));
  EXPECT_EQ(world->particles().at(0).position, Vector2(100, 0));
}

}  // namespace
