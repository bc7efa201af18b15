#pragma once

namespace engine {

// Easing curves over normalised time: 0 maps to 0 and 1 to 1; Back and Elastic overshoot in between.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// What a tween uses when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the Back curves and amplitude of the Elastic ones when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// `overshootOrAmplitude` shapes Back (overshoot) and Elastic (amplitude, at least 1); `period` shapes
// Elastic (0 picks the usual 0.3, or 0.45 for InOutElastic).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

}  // namespace engine
