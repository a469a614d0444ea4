#pragma once

#include <functional>
#include <memory>
#include <vector>
#include <type_traits>
#include <utility>

#include "engine/math/vec.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/value_tween.hpp"

namespace engine {

class Transform;

/// Starting tweens in the current world's tween system. Each one plays at once (from the
/// next tween step) with the default easing, and is freed when it ends.
///
/// Transform tweens target the transform's game object: they die with it and
/// `Kill(gameObject)` finds them. A generic tween (`To`) targets nothing unless told with
/// `SetTarget`; give it the object its getter and setter reach into, so that it cannot
/// outlive it.
class Tweens {
 public:
  /// A value read by `get` and written by `set`, from its value at the start to `end`.
  /// T is taken from `end`: float, int (fraction dropped), Vec2, Vec3 or Color.
  template <class T, class Get, class Set>
    requires Tweenable<T> && std::is_invocable_r_v<T, Get&> && std::is_invocable_v<Set&, T>
  static TweenHandle To(Get get, Set set, T end, float duration) {
    return Start(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration));
  }

  static TweenHandle Move(Transform& t, Vec3 end, float duration);
  static TweenHandle LocalMove(Transform& t, Vec3 end, float duration);
  static TweenHandle Scale(Transform& t, Vec3 end, float duration);
  static TweenHandle Scale(Transform& t, float uniformEnd, float duration) {
    return Scale(t, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
  }
  /// Degrees about z, world and local.
  static TweenHandle Rotate(Transform& t, float endDegrees, float duration);
  static TweenHandle LocalRotate(Transform& t, float endDegrees, float duration);

  /// Shakes around the start value and comes back to it (local position, local rotation in
  /// degrees, local scale). `vibrato`: shake points per second; `randomness`: 0..180
  /// degrees of spread in the direction of each point.
  static TweenHandle ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);
  static TweenHandle ShakeRotation(Transform& t, float duration, float strengthDegrees, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);
  static TweenHandle ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
  /// Punches out by `punch` and springs back to the start value; `elasticity` 0..1 is how
  /// far it swings past the start on the way back.
  static TweenHandle PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static TweenHandle PunchRotation(Transform& t, float punchDegrees, float duration, int vibrato = 10,
                                   float elasticity = 1.0f);
  static TweenHandle PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

  /// An empty sequence to fill with `Append`, `Join`, `Insert` and callbacks.
  static SequenceHandle Sequence();

  /// Kills the tweens that target `target` (for transform tweens: its game object),
  /// completing them first when asked. Returns how many.
  static int Kill(const Object& target, bool complete = false);
  static int Kill(Transform& t, bool complete = false);
  static int KillAll(bool complete = false);
  /// Live tweens that target `target`.
  static int CountOf(const Object& target);

 private:
  static TweenHandle Start(std::unique_ptr<Tween> tween);
  static TweenHandle StartPath(Transform& t, std::function<Vec3()> get, std::function<void(Vec3)> set,
                               std::vector<Vec3> offsets, float duration);
  static std::vector<Vec3> Shake(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut);
};

}  // namespace engine
