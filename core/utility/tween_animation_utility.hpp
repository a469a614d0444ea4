#pragma once

#include <concepts>
#include <functional>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"
#include "engine/tween/tweens.hpp"

namespace engine {
class Transform;
}

namespace vantrel::runtime {

/// A component with a tint, such as an image.
template <class T>
concept ColoredGraphic = std::derived_from<T, engine::Object> && requires(T& g, engine::Color c) {
  { g.GetColor() } -> std::convertible_to<engine::Color>;
  g.SetColor(c);
};
/// A component holding one float value, such as a slider.
template <class T>
concept ValueHolder = std::derived_from<T, engine::Object> && requires(T& s, float v) {
  { s.Value() } -> std::convertible_to<float>;
  s.SetValue(v);
};
/// A component with an opacity, such as a canvas group.
template <class T>
concept AlphaHolder = std::derived_from<T, engine::Object> && requires(T& g, float a) {
  { g.Alpha() } -> std::convertible_to<float>;
  g.SetAlpha(a);
};

/// One-line tweens with the easing and looping the game uses again and again. Each starts
/// at once and returns nothing; durations and delays are seconds of game time. A missing
/// target makes a call do nothing (no callback either). Tweens on a transform, image,
/// slider or group die with it; `StopAnimate` ends a transform's tweens at their end values.
class TweenAnimationUtility {
 public:
  /// Stops every tween on the transform, each jumping to its end value first.
  static void StopAnimate(engine::Transform* transform);

  /// Counts from `start` to `end` with the default easing, handing each step's value
  /// (fraction dropped) to `callback`; with a duration of 0 or less, `end` once at once.
  /// `owner`, when given, ends the count when it is destroyed (the callback usually
  /// reaches into it).
  static void AnimateInt(int start, int end, float duration, std::function<void(int)> callback,
                         const engine::Object* owner = nullptr);
  static void AnimateFloat(float start, float end, float duration, std::function<void(float)> callback,
                           const engine::Object* owner = nullptr);

  /// Moves the local position to `target`, default easing, once.
  static void AnimateMoveOnce(engine::Transform* transform, engine::Vec3 target, float duration);

  /// Tints to `color`, default easing.
  template <ColoredGraphic G>
  static void AnimateColorOnce(G* image, engine::Color color, float duration) {
    if (!image) return;
    engine::Tweens::To([image] { return engine::Color(image->GetColor()); }, [image](engine::Color c) { image->SetColor(c); },
                       color, duration)
        .SetTarget(*image);
  }

  /// Scales all three axes to `endScale` with the given easing and loops (-1: endless).
  static void AnimateScale(engine::Transform* transform, float endScale, float duration, engine::Ease ease, int loops,
                           engine::LoopType loopType);
  /// Scales to `endScale`, default easing.
  static void AnimateScale(engine::Transform* transform, engine::Vec3 endScale, float duration);
  /// Pulses to `endScale` and back without end (in-out sine).
  static void AnimateScaleYoyo(engine::Transform* transform, float endScale, float duration);
  /// One pass to `endScale` (in-out sine).
  static void AnimateScaleBounce(engine::Transform* transform, float endScale, float duration);

  /// Sets the slider to `start` at once, then moves it linearly to `end`; `onComplete` at the end.
  template <ValueHolder S>
  static void AnimateValue(S* slider, float start, float end, float duration, std::function<void()> onComplete) {
    if (!slider) return;
    slider->SetValue(start);
    engine::Tweens::To([slider] { return static_cast<float>(slider->Value()); }, [slider](float v) { slider->SetValue(v); },
                       end, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*slider)
        .OnComplete(std::move(onComplete));
  }

  /// After `delay`, fades the group's alpha linearly to `endAlpha`; `onComplete` at the end.
  template <AlphaHolder G>
  static void AnimateFade(G* group, float endAlpha, float duration, float delay, std::function<void()> onComplete) {
    if (!group) return;
    engine::Tweens::To([group] { return static_cast<float>(group->Alpha()); }, [group](float a) { group->SetAlpha(a); },
                       endAlpha, duration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .SetTarget(*group)
        .OnComplete(std::move(onComplete));
  }
};

}  // namespace vantrel::runtime
