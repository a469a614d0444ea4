/*
 * Starts engine tweens on transforms and counts numbers through callbacks. The integer and float
 * counters share one template, and the yoyo and bounce pulses are presets of the general scale
 * call. Transform calls check for null first, then hand the work to the engine.
 */
#include "core/utility/tween_animation_utility.hpp"

#include "engine/object/transform.hpp"

namespace vantrel::runtime {

void TweenAnimationUtility::StopAnimate(engine::Transform* transform) {
  if (transform) engine::Tweens::Kill(*transform, true);
}

namespace {

// Counts from start to end through a callback; the end value at once without a duration.
template <class T>
void Count(T start, T end, float duration, std::function<void(T)> callback, const engine::Object* owner) {
  // Here the callback runs before the call returns, and no tween is created.
  if (duration <= 0.0f) {
    if (callback) callback(end);
    return;
  }
  // The getter returns the captured start, so the count needs no outside variable; the callback is
  // moved into the setter, which keeps it alive with the tween.
  auto tween = engine::Tweens::To([start] { return start; }, [cb = std::move(callback)](T v) {
    // Calling an empty std::function would throw, so a count without a callback runs silently.
    if (cb) cb(v);
  }, end, duration);
  // Without an owner the tween is tied to no object here, so whatever the callback reaches must
  // outlive the count.
  if (owner) tween.SetTarget(*owner);
}

}  // namespace

void TweenAnimationUtility::AnimateInt(int start, int end, float duration, std::function<void(int)> callback,
                                       const engine::Object* owner) {
  Count(start, end, duration, std::move(callback), owner);
}

void TweenAnimationUtility::AnimateFloat(float start, float end, float duration, std::function<void(float)> callback,
                                         const engine::Object* owner) {
  Count(start, end, duration, std::move(callback), owner);
}

void TweenAnimationUtility::AnimateMoveOnce(engine::Transform* transform, engine::Vec3 target, float duration) {
  if (transform) engine::Tweens::LocalMove(*transform, target, duration);
}

void TweenAnimationUtility::AnimateScale(engine::Transform* transform, float endScale, float duration,
                                         engine::Ease ease, int loops, engine::LoopType loopType) {
  // Easing and loops are set on the tween just created, so they affect this one alone.
  if (transform) engine::Tweens::Scale(*transform, endScale, duration).SetEase(ease).SetLoops(loops, loopType);
}

void TweenAnimationUtility::AnimateScale(engine::Transform* transform, engine::Vec3 endScale, float duration) {
  if (transform) engine::Tweens::Scale(*transform, endScale, duration);
}

void TweenAnimationUtility::AnimateScaleYoyo(engine::Transform* transform, float endScale, float duration) {
  // Loop count -1 repeats endlessly, and Yoyo makes every other pass run back.
  AnimateScale(transform, endScale, duration, engine::Ease::InOutSine, -1, engine::LoopType::Yoyo);
}

void TweenAnimationUtility::AnimateScaleBounce(engine::Transform* transform, float endScale, float duration) {
  // With 0 loops the scale stays at endScale after the single pass; nothing here brings it back.
  AnimateScale(transform, endScale, duration, engine::Ease::InOutSine, 0, engine::LoopType::Restart);
}

}  // namespace vantrel::runtime
