#pragma once

#include <functional>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class SeededRandom;

/// Moves a value along a path of offsets from the value it had at the start, with equal
/// time for each leg: shakes and punches. The path begins and ends at offset zero, so the
/// value comes back to where it started.
class PathTween final : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(Vec3)>;

  PathTween(Getter get, Setter set, std::vector<Vec3> offsets, float duration);

  /// Offsets of a shake: `vibrato` points per second, each in a direction turned by about
  /// half a turn from the last (give or take `randomness` degrees), x and y on that
  /// direction scaled by the strength, z alternating in sign; with `fadeOut` the points
  /// shrink toward the end.
  static std::vector<Vec3> ShakeOffsets(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                                        SeededRandom& random);
  /// Offsets of a punch: out to `punch`, back past the start by `elasticity` (0..1) of the
  /// way, and so on `vibrato` times per second, shrinking to nothing.
  static std::vector<Vec3> PunchOffsets(Vec3 punch, float duration, int vibrato, float elasticity);

 protected:
  void CaptureStart() override;
  void ApplyLocal(double local, double previous, bool callbacks) override;

 private:
  Getter m_get;
  Setter m_set;
  std::vector<Vec3> m_offsets;
  Vec3 m_start{};
};

}  // namespace engine
