/*
 * Maps a tween's time fraction to a value fraction, with a formula for each curve. EaseValue
 * settles NaN and both ends first, so the formulas only see t strictly between 0 and 1. Elastic
 * and bounce are written out only as out curves; two helpers derive their in and in-out forms by
 * mirroring.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/math/vec.hpp"

namespace engine {

namespace {

// Sets how far the back curves overshoot: with this value OutBack peaks near 1.1 at t of about
// 0.58, then settles to 1.
constexpr float kBack = 1.70158f;
// Each half of the in-out curve is drawn at half size, so it takes a larger constant to keep the
// overshoot near 0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola. n is d squared, so neighbouring arcs meet at 1: at t = 2/d the second
// gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// A sine whose envelope halves every 0.1 of t. At t = 1 the formula still gives about 1.0005, so
// landing exactly on 1 depends on EaseValue's early return.
float OutElastic(float t) {
  constexpr float c = 2.0f * math::kPi / 3.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

// Builds the in and in-out forms from an out curve where the closed forms are unwieldy.
float InFromOut(float (*out)(float), float t) { return 1.0f - out(1.0f - t); }
// Joins a half-size in curve to a half-size out curve: t = 0.25 gives (1 - out(0.5)) / 2 and t =
// 0.75 gives (1 + out(0.5)) / 2.
float InOutFromOut(float (*out)(float), float t) {
  return t < 0.5f ? (1.0f - out(1.0f - 2.0f * t)) * 0.5f : (1.0f + out(2.0f * t - 1.0f)) * 0.5f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also catches NaN
  if (t >= 1.0f) return 1.0f;
  using math::kPi;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) * 0.5f;
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) * 0.5f;
    // Negative until t reaches kBack / (kBack + 1), about 0.63: t = 0.5 gives about -0.088.
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) * 0.5f
                      : (std::pow(2.0f * t - 2.0f, 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) + 2.0f) *
                            0.5f;
    case Ease::InElastic: return InFromOut(OutElastic, t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutFromOut(OutElastic, t);
    case Ease::InBounce: return InFromOut(OutBounce, t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutFromOut(OutBounce, t);
  }
  // Reached only by a value that matches no enumerator, which then plays as linear.
  return t;
}

}  // namespace engine
