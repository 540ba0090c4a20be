/*
 * Maps progress to eased progress with a closed formula per curve and no stored state. Evaluate
 * clamps its input first, so the formulas see only 0..1 even when a caller passes more.
 */
#include "platform/motion/easing.h"

#include <cmath>

namespace geo {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four pieces of one parabola, each shifted to its own low point, with neighbours meeting at 1.
// For t = 0.5 the second piece applies: u is about -0.045, which gives 0.016 + 0.75 = 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto bounce = [](float u, float top) { return n * u * u + top; };
  if (t < 1 / d) return bounce(t, 0);
  if (t < 2 / d) return bounce(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return bounce(t - 2.25f / d, 0.9375f);
  return bounce(t - 2.625f / d, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
    }
    case Ease::OutElastic:
      // At 1 the formula gives about 1.0005, so the end is returned as it is.
      if (t == 0 || t == 1) return t;
      return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutExpo:
      // Without the case for 1 the curve would stop at 1 - 1/1024, about 0.999, just short of the
      // target.
      return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
  }
  return t;
}

}  // namespace geo
