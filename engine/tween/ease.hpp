#pragma once

namespace engine {

/// Easing curves: how a tween's progress (0..1 of its time) maps to its value's progress.
/// `Back` and `Elastic` overshoot, so values may leave the start..end range on the way.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

/// The easing new value tweens get unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The curve's value at progress t; exactly 0 at t <= 0 and exactly 1 at t >= 1, so a
/// tween always lands on its end value.
float EaseValue(Ease ease, float t);

}  // namespace engine
