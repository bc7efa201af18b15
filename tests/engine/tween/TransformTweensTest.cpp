/*
 * Checks the tweens that move, scale, rotate, jump, shake or follow a path on a transform, along
 * with the plain value tweens run through a getter and setter. A table test first confirms that
 * each transform tween lands on its end value; later tests sample the way there, where easing,
 * relative and From modes, rotation modes and snapping show. The usual pattern is to create a
 * tween, step frames up to a known fraction of its duration and compare with a value worked out by
 * hand. Default steps are 1/60 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/GlobalRandom.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

// Compares axis by axis, so the tolerance is per component; a tolerance of 0 demands an exact
// match.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweensTest : public engine::testing::EngineFixture {
 protected:
  Transform* Make(Vector3 local = {}, Transform* parent = nullptr) {
    auto* go = GameObject::Create("t", parent);
    go->transform()->SetLocalPosition(local);
    return go->transform();
  }
};

// One row of the table: start creates the tween on a fresh object, and check reads the object
// after the tween has completed.
struct EndCase {
  const char* name;
  std::function<TweenHandle(Transform*)> start;
  std::function<void(Transform*)> check;
};

// The objects sit at local (1, 2, 0) under a parent at (10, 0, 0).
TEST_F(TransformTweensTest, EveryTransformTweenEndsOnItsEndValue) {
  // World and local results differ by the parent's 10 in x: DOMove to world x 5 ends at local -5.
  // The object begins at world (11, 2, 0), which is why DOMoveX keeps y at 2 and DOMoveY keeps x
  // at 11. In the path rows the first point is the end and the other two are control points, so
  // the object finishes on the first.
  const std::vector<EndCase> cases = {
      {"DOMove", [](Transform* t) { return DOMove(t, {5, 5, 1}, 0.5f); },
       [](Transform* t) {
         ExpectNear(t->position(), {5, 5, 1});
         ExpectNear(t->localPosition(), {-5, 5, 1});
       }},
      {"DOMoveX", [](Transform* t) { return DOMoveX(t, 20, 0.5f); },
       [](Transform* t) { ExpectNear(t->position(), {20, 2, 0}); }},
      {"DOMoveY", [](Transform* t) { return DOMoveY(t, -3, 0.5f); },
       [](Transform* t) { ExpectNear(t->position(), {11, -3, 0}); }},
      {"DOLocalMove", [](Transform* t) { return DOLocalMove(t, {3, 4, 0}, 0.5f); },
       [](Transform* t) { ExpectNear(t->localPosition(), {3, 4, 0}); }},
      {"DOLocalMoveX", [](Transform* t) { return DOLocalMoveX(t, 7, 0.5f); },
       [](Transform* t) { ExpectNear(t->localPosition(), {7, 2, 0}); }},
      {"DOLocalMoveY", [](Transform* t) { return DOLocalMoveY(t, 7, 0.5f); },
       [](Transform* t) { ExpectNear(t->localPosition(), {1, 7, 0}); }},
      {"DOScale vector", [](Transform* t) { return DOScale(t, Vector3{2, 3, 1}, 0.5f); },
       [](Transform* t) { ExpectNear(t->localScale(), {2, 3, 1}); }},
      {"DOScale uniform", [](Transform* t) { return DOScale(t, 0.5f, 0.5f); },
       [](Transform* t) { ExpectNear(t->localScale(), {0.5f, 0.5f, 0.5f}); }},
      {"DORotate", [](Transform* t) { return DORotate(t, {0, 0, 90}, 0.5f); },
       [](Transform* t) { EXPECT_NEAR(t->eulerAngles().z, 90, 1e-3); }},
      {"DOLocalRotate", [](Transform* t) { return DOLocalRotate(t, {0, 0, -45}, 0.5f); },
       [](Transform* t) { EXPECT_NEAR(t->localEulerAngles().z, -45, 1e-3); }},
      {"DOJump", [](Transform* t) { return DOJump(t, {0, 0, 0}, 30, 2, 0.5f); },
       [](Transform* t) { ExpectNear(t->position(), {0, 0, 0}); }},
      {"DOLocalJump", [](Transform* t) { return DOLocalJump(t, {4, -4, 0}, 30, 1, 0.5f); },
       [](Transform* t) { ExpectNear(t->localPosition(), {4, -4, 0}); }},
      {"DOPath", [](Transform* t) { return DOPath(t, {{30, 0, 0}, {15, 20, 0}, {20, 20, 0}}, 0.5f); },
       [](Transform* t) { ExpectNear(t->position(), {30, 0, 0}); }},
      {"DOLocalPath", [](Transform* t) { return DOLocalPath(t, {{0, 9, 0}, {5, 5, 0}, {5, 5, 0}}, 0.5f); },
       [](Transform* t) { ExpectNear(t->localPosition(), {0, 9, 0}); }},
      {"DOShakePosition", [](Transform* t) { return DOShakePosition(t, 0.5f, 20, 30); },
       [](Transform* t) { ExpectNear(t->localPosition(), {1, 2, 0}); }},
  };
  auto* parent = Make({10, 0, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own object, so no case starts from where the last one ended.
    auto* t = Make({1, 2, 0}, parent->transform());
    bool completed = false;
    TweenHandle h = c.start(t).OnComplete([&] { completed = true; });
    // Each tween lasts 0.5 s, or 30 frames; half of them must not complete it.
    Step(15, 1.0 / 60);
    EXPECT_FALSE(completed);
    Step(15, 1.0 / 60);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(h.IsActive());
    c.check(t);
  }
}

TEST_F(TransformTweensTest, ValueTweensThroughGetterAndSetterEndOnTheirEndValues) {
  float f = 0;
  int i = 100;
  Vector2 v2{};
  Vector3 v3{1, 1, 1};
  Color color = Color::white();
  std::vector<int> counted;
  Tweens::To([&] { return f; }, [&](float v) { f = v; }, 2.5f, 1);
  // The setter also records each value, one per frame, for the checks on the count below.
  Tweens::To([&] { return i; }, [&](int v) { i = v; counted.push_back(v); }, 1100, 1).SetEase(Ease::OutSine);
  Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{3, -3}, 1);
  Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{0, 2, 4}, 1);
  Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{0, 0.5f, 1, 0}, 1);
  Step(60);
  EXPECT_FLOAT_EQ(f, 2.5f);
  EXPECT_EQ(i, 1100);
  EXPECT_EQ(v2, (Vector2{3, -3}));
  EXPECT_EQ(v3, (Vector3{0, 2, 4}));
  EXPECT_EQ(color, (Color{0, 0.5f, 1, 0}));
  // A count shows whole numbers that only rise, slowing down towards the end.
  ASSERT_EQ(counted.size(), 60u);
  for (size_t k = 1; k < counted.size(); ++k) EXPECT_GE(counted[k], counted[k - 1]);
  // OutSine covers about 707 of the 1000 in the first half. The frames compared rise by roughly
  // 680 early on and only 275 later.
  EXPECT_GT(counted[29] - counted[0], counted[59] - counted[30]);
}

TEST_F(TransformTweensTest, StartValueIsReadAtTheFirstUpdateNotAtCreation) {
  auto* t = Make();
  DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear);
  t->SetLocalPosition({4, 0, 0});
  // The move runs from 4, set after creation, to 10, so half way is 7; a start read at creation
  // would give 5.
  Step(5, 0.1);
  EXPECT_NEAR(t->localPosition().x, 7, 1e-4);
}

TEST_F(TransformTweensTest, RelativeAndFromMoves) {
  auto* relative = Make({5, 5, 0});
  auto* relativeX = Make({5, 5, 0});
  auto* from = Make({10, 0, 0});
  auto* fromRelative = Make({10, 0, 0});
  // The end value is an offset from the start: (5, 5) plus (10, 0) ends at (15, 5), and x 5 with
  // -2 ends at 3.
  DOLocalMove(relative, {10, 0, 0}, 1).SetRelative();
  DOLocalMoveX(relativeX, -2, 1).SetRelative();
  // From swaps the ends: the given value is the start and the current position the end. With true
  // the given value is an offset, so the second one runs from 10 + 5 = 15 back to 10.
  DOLocalMove(from, {0, 0, 0}, 1).SetEase(Ease::Linear).From();
  DOLocalMove(fromRelative, {5, 0, 0}, 1).SetEase(Ease::Linear).From(true);
  // From puts the target on its start value at once.
  ExpectNear(from->localPosition(), {0, 0, 0});
  ExpectNear(fromRelative->localPosition(), {15, 0, 0});
  Step(30);
  EXPECT_NEAR(from->localPosition().x, 5, 1e-3);
  EXPECT_NEAR(fromRelative->localPosition().x, 12.5f, 1e-3);
  Step(30);
  ExpectNear(relative->localPosition(), {15, 5, 0});
  ExpectNear(relativeX->localPosition(), {3, 5, 0});
  ExpectNear(from->localPosition(), {10, 0, 0});
  ExpectNear(fromRelative->localPosition(), {10, 0, 0});
}

TEST_F(TransformTweensTest, AxisMovesLeaveTheOtherAxesToOtherTweens) {
  auto* t = Make();
  DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear);
  DOLocalMoveY(t, -10, 2).SetEase(Ease::Linear);
  Step(30);
  // After 0.5 s x is half way, but y has used only a quarter of its two seconds: -2.5.
  ExpectNear(t->localPosition(), {5, -2.5f, 0}, 1e-3f);
  // The y move goes on for a second after the x move has ended and must leave x at 10.
  Step(90);
  ExpectNear(t->localPosition(), {10, -10, 0});
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWayBeyond360TurnsAllTheWay) {
  auto* fast = Make();
  auto* beyond = Make();
  auto* spin = Make();
  DOLocalRotate(fast, {0, 0, 270}, 1).SetEase(Ease::Linear);
  DOLocalRotate(beyond, {0, 0, 270}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  DOLocalRotate(spin, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
  Step(5, 0.1);
  // Fast mode goes to 270 by way of -90, so half way is -45; FastBeyond360 turns the full 270 and
  // is at 135. Angles read back as they were set, not wrapped into 0 to 360.
  EXPECT_NEAR(fast->localEulerAngles().z, -45, 1e-3);
  EXPECT_NEAR(beyond->localEulerAngles().z, 135, 1e-3);
  EXPECT_NEAR(spin->localEulerAngles().z, 180, 1e-3);
  Step(5, 0.1);
  // Although the short way led to -90, the end reads as the 270 that was asked for.
  EXPECT_NEAR(fast->localEulerAngles().z, 270, 1e-3);
  EXPECT_NEAR(beyond->localEulerAngles().z, 270, 1e-3);
  EXPECT_NEAR(spin->localEulerAngles().z, 360, 1e-3);
}

TEST_F(TransformTweensTest, JumpArcsOverTheStraightLine) {
  auto* one = Make();
  auto* two = Make();
  DOLocalJump(one, {10, 0, 0}, 5, 1, 1).SetEase(Ease::Linear);
  DOLocalJump(two, {10, 0, 0}, 5, 2, 1).SetEase(Ease::Linear);
  Step(25, 0.01);
  // Two hops share the second, so each takes 0.5 s and peaks at a quarter and three quarters.
  // Every hop reaches the full height of 5.
  EXPECT_NEAR(two->localPosition().y, 5, 1e-3);  // top of the first hop
  Step(25, 0.01);
  ExpectNear(one->localPosition(), {5, 5, 0}, 1e-3f);
  ExpectNear(two->localPosition(), {5, 0, 0}, 1e-3f);  // landing between the hops
}

TEST_F(TransformTweensTest, SnappedJumpStaysOnWholeUnits) {
  auto* t = Make({0.3f, 0.2f, 0});
  // The target (8.32, -3.3) is not whole either, so both the way and the end are rounded, the end
  // to (8, -3).
  DOJump(t, {10.4f * 0.8f, -3.3f, 0}, 317, 1, 0.6f, true);
  // Forty frames outlast the 36 of the 0.6 s jump, so the resting position is checked too.
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    Vector3 p = t->position();
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
  ExpectNear(t->position(), {8, -3, 0});
}

TEST_F(TransformTweensTest, BezierPathMovesAtEvenSpeedThroughItsControlPoints) {
  auto* t = Make();
  // Symmetric curve: half the time is half the length, at the curve's midpoint (50, 37.5).
  DOPath(t, {{100, 0, 0}, {50, 50, 0}, {50, 50, 0}}, 1, PathType::CubicBezier, PathMode::TopDown2D, 10)
      .SetEase(Ease::Linear);
  Step(5, 0.1);
  // At the midpoint the weights are 1, 3, 3 and 1 eighths: x is (150 + 150 + 100) / 8 = 50 and y
  // is (150 + 150) / 8 = 37.5.
  ExpectNear(t->position(), {50, 37.5f, 0}, 0.5f);

  // A straight segment with its control points bunched at the start: even speed still puts a
  // quarter of the time at a quarter of the way.
  auto* line = Make();
  DOPath(line, {{40, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
  Step(2, 0.1);
  Step(1, 0.05);
  // After 0.25 s even speed gives 10 of 40. Using time directly as the curve parameter would give
  // only about 1.3, because the control points sit at 1 and 2.
  EXPECT_NEAR(line->position().x, 10, 0.5f);
  Step(10, 0.1);
  ExpectNear(t->position(), {100, 0, 0});
  ExpectNear(line->position(), {40, 0, 0});
}

TEST_F(TransformTweensTest, ShakeStaysWithinStrengthAlongOneLineAndReturnsHome) {
  auto* t = Make({100, 50, 0});
  // As the energy counter shakes: 0.1 s, strength 20, vibrato 100, no randomness, fading out.
  DOShakePosition(t, 0.1f, 20, 100, 0, false, true);
  float farthest = 0;
  Vector3 direction{};
  // A hundred steps of 1 ms sample the whole 0.1 s shake finely enough to catch its strokes.
  for (int frame = 0; frame < 100; ++frame) {
    Step(1, 0.001);
    Vector3 offset = t->localPosition() - Vector3{100, 50, 0};
    farthest = std::max(farthest, offset.magnitude());
    EXPECT_LE(offset.magnitude(), 20.01f);
    EXPECT_EQ(offset.z, 0);
    // Very short offsets give no dependable direction, so they are left out. A zero direction
    // means that no stroke has been recorded yet.
    if (offset.magnitude() > 1) {
      if (direction == Vector3{}) direction = offset.normalized();
      // Without randomness every stroke lies on the first stroke's line.
      EXPECT_NEAR(std::fabs(Vector2::Dot(offset.normalized(), direction)), 1, 1e-3);
    }
  }
  // Without this, a shake that never moved would pass the checks above.
  EXPECT_GT(farthest, 10);
  ExpectNear(t->localPosition(), {100, 50, 0}, 0);
}

TEST_F(TransformTweensTest, ShakeFollowsTheSeededGenerator) {
  auto run = [&] {
    // Both runs must start from the same generator state, or their random strokes would differ.
    ResetGlobalRng();
    auto* t = Make();
    DOShakePosition(t, 0.5f, 10, 20, 90, true);
    std::vector<Vector3> path;
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      path.push_back(t->localPosition());
      // Snapping is on, so x is whole in every frame.
      EXPECT_EQ(path.back().x, std::round(path.back().x));
    }
    return path;
  };
  auto first = run();
  EXPECT_EQ(first, run());
  // Thirty frames are the full 0.5 s, so the last sample is home again.
  EXPECT_EQ(first.back(), Vector3{});
}

TEST_F(TransformTweensTest, NullTransformGivesADeadHandle) {
  // The setters can still be chained on the dead handle, and the callback fails the test if it
  // ever runs.
  TweenHandle h = DOMove(nullptr, {1, 1, 0}, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
  EXPECT_FALSE(h.IsActive());
  // Seventy frames pass the one-second duration, when a live tween would have completed.
  Step(70);
}

}  // namespace
