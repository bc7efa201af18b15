/*
 * Tests what ends a tween early and what it leaves behind: destroying a linked or target object,
 * killing by target, and callbacks that kill, create or throw. A typical test builds objects and
 * tweens, advances frames with Step, triggers the ending, then asks the handles whether they are
 * still active. Callbacks write to local logs and counters, which show how often and in what order
 * things happened. Where no callback can tell, the manager's count shows that nothing is left
 * running.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

// Keeps a handle inside a component, so that Instantiate has one to copy along with the object.
class TweenHolder : public Component {
 public:
  TweenHandle tween;
};

class TweenLifetimeTest : public engine::testing::EngineFixture {
 protected:
  GameObject* Make(const char* name = "t", GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
  }
};

TEST_F(TweenLifetimeTest, LinkedTweensDieTheMomentDestructionBegins) {
  auto* parent = Make("parent");
  auto* child = Make("child", parent);
  std::vector<std::string> log;
  // Only this tween and the child's carry an OnKill, so the log must hold two entries even though
  // four tweens end.
  TweenHandle own = DOLocalMoveX(parent->transform(), 10, 1).SetLink(parent).OnKill([&] { log.push_back("own"); });
  TweenHandle sub = DOLocalMoveX(child->transform(), 10, 1).SetLink(child).OnKill([&] { log.push_back("child"); });
  Sequence seq = Tweens::Sequence().Append(DOScale(parent->transform(), 2, 1)).SetLink(parent);
  bool fired = false;
  TweenHandle call = Tweens::DelayedCall(0.5f, [&] { fired = true; }, false).SetLink(child);
  Step(6);
  // Taken part way through the move, to tell a plain kill, which leaves the object here, from a
  // completion, which would put it at 10.
  float x = parent->transform()->localPosition().x;

  Destroy(parent);  // deferred to the end of the frame, but the tweens end now
  EXPECT_FALSE(own.IsActive());
  EXPECT_FALSE(sub.IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FALSE(call.IsActive());
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(parent->transform()->localPosition().x, x);
  // Runs well past the moment the delayed call was due, so a call that had survived would show.
  Step(60);
  EXPECT_FALSE(fired);
}

TEST_F(TweenLifetimeTest, LinkingToAnObjectOnItsWayOutKillsAtOnce) {
  auto* go = Make();
  Destroy(go);
  TweenHandle h = DOLocalMoveX(go->transform(), 10, 1).SetLink(go);
  EXPECT_FALSE(h.IsActive());
  Step();
}

TEST_F(TweenLifetimeTest, AFinishedLinkedTweenLeavesItsObjectAlone) {
  auto* go = Make();
  int kills = 0;
  // The counter must stay at 1: the tween ends by itself first, and destroying the object later
  // must not run OnKill a second time.
  DOLocalMoveX(go->transform(), 10, 0.1f).SetLink(go).OnKill([&] { ++kills; });
  Step(10);
  EXPECT_EQ(kills, 1);
  DestroyImmediate(go);
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenLifetimeTest, TweensOfADestroyedTargetEndQuietly) {
  auto* go = Make();
  auto* other = Make("other");
  std::vector<std::string> log;
  TweenHandle move = DOLocalMove(go->transform(), {5, 5, 0}, 1).OnKill([&] { log.push_back("move"); });
  TweenHandle jump = DOJump(go->transform(), {5, 5, 0}, 2, 1, 1);
  TweenHandle path = DOPath(go->transform(), {{1, 1, 0}, {0, 1, 0}, {1, 0, 0}}, 1);
  TweenHandle shake = DOShakePosition(go->transform(), 1);
  TweenHandle turn = DORotate(go->transform(), {0, 0, 90}, 1);
  // A sequence goes down with any of its tweens' targets.
  Sequence seq = Tweens::Sequence()
                     .Append(DOLocalMoveX(other->transform(), 3, 1))
                     .Join(DOScale(go->transform(), 3, 1))
                     .OnKill([&] { log.push_back("sequence"); });
  Step(3);
  DestroyImmediate(go);
  // These tweens have a target but no link, so their end is checked only after an update has run.
  Step();
  for (auto* h : {&move, &jump, &path, &shake, &turn}) EXPECT_FALSE(h->IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"move", "sequence"}));

  // Not started yet: the first update finds nothing to read.
  auto* late = Make();
  // OnStart must not run either, since the target is gone before the tween has had its first
  // frame.
  TweenHandle never = DOScale(late->transform(), 2, 1).OnStart([] { FAIL(); });
  DestroyImmediate(late);
  Step();
  EXPECT_FALSE(never.IsActive());
  EXPECT_TRUE(rt->errors().empty());
}

TEST_F(TweenLifetimeTest, CallbacksMayKillAndMakeTweensMidUpdate) {
  auto* go = Make();
  float a = 0, b = 0, c = 0;
  TweenHandle second, made;
  // The callback holds the handles by reference, because first and second are assigned only after
  // it is written; it runs later, inside Step.
  TweenHandle first = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.1f).OnComplete([&] {
    first.Kill();   // itself, already finishing
    second.Kill();  // one the update has not reached yet
    // With no duration it finishes on its first update, and its KillAll then takes the ten-second
    // bystander down too.
    made = Tweens::To([&] { return c; }, [&](float v) { c = v; }, 1, 0).OnComplete([&] { Tweens::KillAll(); });
  });
  second = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 1);
  TweenHandle bystander = DOLocalMoveX(go->transform(), 5, 10);
  // Has to stop on the frame in which first completes. One frame more and made would already have
  // set c to 1.
  Step(6);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_TRUE(made.IsActive());  // made during the update: it first moves in the next one
  EXPECT_EQ(c, 0);
  Step();
  EXPECT_EQ(c, 1);
  EXPECT_FALSE(bystander.IsActive());
  EXPECT_EQ(Tweens::Manager().Count(), 0u);
}

TEST_F(TweenLifetimeTest, KillByTargetTouchesOnlyThatTargetsTweens) {
  auto* one = Make("one");
  auto* two = Make("two");
  float f = 0;
  int tag = 0;
  DOLocalMoveX(one->transform(), 10, 1);
  DOScale(one->transform(), 2, 1);
  TweenHandle keep = DOLocalMoveX(two->transform(), 10, 1);
  // A tween over plain lambdas is given a target by hand; the address of tag serves as the key,
  // and its value plays no part.
  TweenHandle tagged = Tweens::To([&] { return f; }, [&](float v) { f = v; }, 1, 1).SetTarget(&tag);
  Step(3);
  // Returns how many tweens it ended, and true sends them to their end values first, hence x at 10
  // and the scale at 2 on each axis.
  EXPECT_EQ(Tweens::Kill(one->transform(), true), 2);
  EXPECT_EQ(one->transform()->localPosition().x, 10);
  EXPECT_EQ(one->transform()->localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(Tweens::Kill(&tag), 1);
  EXPECT_FALSE(tagged.IsActive());
  EXPECT_TRUE(keep.IsActive());
  // Three of the four tweens are already gone, so only keep is counted.
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_FALSE(keep.IsActive());
}

TEST_F(TweenLifetimeTest, AThrowingCallbackIsReportedAndTheTweenStillEnds) {
  bool killed = false;
  float f = 0;
  TweenHandle h = Tweens::To([&] { return f; }, [&](float v) { f = v; }, 1, 0.1f)
                      .OnComplete([] { throw std::runtime_error("boom"); })
                      .OnKill([&] { killed = true; });
  int calls = 0;
  // Ignores its value, so f is driven by the first tween alone. It throws on its second call, long
  // before the other completes, which is why "setter" comes first in the errors.
  Tweens::To([&] { return f; }, [&](float) { if (++calls == 2) throw std::runtime_error("setter"); }, 1, 1);
  Step(10);
  EXPECT_FALSE(h.IsActive());
  EXPECT_TRUE(killed);
  EXPECT_EQ(f, 1);
  EXPECT_EQ(rt->TakeErrors(), (std::vector<std::string>{"setter", "boom"}));
  // The second tween had most of its second left, so a count of zero means the throwing setter
  // ended it.
  EXPECT_EQ(Tweens::Manager().Count(), 0u);
}

TEST_F(TweenLifetimeTest, ACopyMadeByInstantiateDoesNotShareTheOriginalsTweens) {
  auto* original = Make("original");
  auto* holder = original->AddComponent<TweenHolder>();
  holder->tween = DOLocalMoveX(original->transform(), 10, 1);
  auto* copy = Instantiate(*original)->GetComponent<TweenHolder>();
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->tween.IsActive());
  // Completing through the copy must do nothing; if the handle were shared, the original's tween
  // would finish here.
  copy->tween.Complete();
  EXPECT_TRUE(holder->tween.IsActive());
  TweenHandle plain = holder->tween;  // outside a copy of objects, handles copy as usual
  EXPECT_TRUE(plain.IsActive());
}

}  // namespace
