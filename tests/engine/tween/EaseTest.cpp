#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  float atHalf;
};

// Values at the midpoint, worked out by hand from the curves' definitions.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.29289322f},
    {Ease::OutSine, "OutSine", 0.70710678f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.13397460f},
    {Ease::OutCirc, "OutCirc", 0.86602540f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InElastic, "InElastic", -0.05288374f},
    {Ease::OutElastic, "OutElastic", 0.97836626f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndMatchesItsMidpoint) {
  for (const auto& c : kEases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(EvaluateEase(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(EvaluateEase(c.ease, 1), 1, 1e-6);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5);
  }
}

TEST(EaseTest, OvershootAmplitudeAndPeriodShapeTheCurves) {
  // No overshoot leaves a plain cubic.
  EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0), 0.125f, 1e-6);
  // Amplitude 1, period 0.5: the sine term is at its trough at the midpoint.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, 1, 0.5f), 0.96875f, 1e-6);
  // Amplitudes below 1 cannot reach the end and are taken as 1.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, 0.2f, 0.5f), 0.96875f, 1e-6);
}

class TweenEaseTest : public engine::testing::EngineFixture {
 protected:
  float value = 0;
  TweenHandle Tween() {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1, 1);
  }
};

TEST_F(TweenEaseTest, TweensUseOutQuadUnlessToldOtherwise) {
  Tween();
  Step(5, 0.1);
  EXPECT_NEAR(value, 0.75f, 1e-5);
}

TEST_F(TweenEaseTest, SetEaseAndCustomCurvesShapeTheProgress) {
  float a = 0, b = 0, c = 0;
  Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 1).SetEase(Ease::InQuad);
  Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 1).SetEase([](float t) { return t * t * t; });
  Tweens::To([&] { return c; }, [&](float v) { c = v; }, 1, 1).SetEase(Ease::OutBack, 0);
  Step(5, 0.1);
  EXPECT_NEAR(a, 0.25f, 1e-5);
  EXPECT_NEAR(b, 0.125f, 1e-5);
  EXPECT_NEAR(c, 0.875f, 1e-5);
  Step(5, 0.1);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 1);
}

}  // namespace
