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

// Each family is one curve: Out mirrors In, and InOut is In squeezed into the first half and Out into
// the second. Checked off the midpoint, where a wrong half of an InOut curve would still read 0.5.
TEST(EaseTest, OutAndInOutCurvesAreBuiltFromTheirInCurve) {
  struct Family {
    const char* name;
    Ease in, out, inOut;
    bool outMirrorsIn;  // Elastic with an amplitude above 1 shifts its phase, so Out is not a mirror
    float overshoot;    // what InOut passes to In (Back's InOut overshoots 1.525 times as far)
  };
  const Family families[] = {
      {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true, kDefaultOvershoot},
      {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true, kDefaultOvershoot},
      {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true, kDefaultOvershoot},
      {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true, kDefaultOvershoot},
      {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true, kDefaultOvershoot},
      {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true, kDefaultOvershoot},
      {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true, kDefaultOvershoot},
      {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, true, kDefaultOvershoot * 1.525f},
      {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true, kDefaultOvershoot},
      {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false, kDefaultOvershoot},
  };
  const float period = 0.3f;  // given, so that InOutElastic does not pick its own
  for (const Family& f : families) {
    SCOPED_TRACE(f.name);
    auto in = [&](Ease e, float t, float a) { return EvaluateEase(e, t, a, period); };
    for (float t : {0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 0.9f}) {
      SCOPED_TRACE(t);
      if (f.outMirrorsIn) {
        EXPECT_NEAR(in(f.out, t, kDefaultOvershoot), 1 - in(f.in, 1 - t, kDefaultOvershoot), 1e-5);
      }
      const float expected = t < 0.5f ? in(f.in, 2 * t, f.overshoot) / 2 : 1 - in(f.in, 2 - 2 * t, f.overshoot) / 2;
      if (f.outMirrorsIn || t < 0.5f) {
        EXPECT_NEAR(in(f.inOut, t, kDefaultOvershoot), expected, 1e-5);
      }
    }
  }
  // Elastic's second half: Out squeezed into it.
  for (float t : {0.6f, 0.7f, 0.8f, 0.9f}) {
    EXPECT_NEAR(EvaluateEase(Ease::InOutElastic, t, kDefaultOvershoot, period),
                0.5f + EvaluateEase(Ease::OutElastic, 2 * t - 1, kDefaultOvershoot, period) / 2, 1e-5)
        << t;
  }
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
