#pragma once

#include <vector>

#include "engine/math/vec.hpp"

namespace vantrel::runtime {

class MathUtility final {
 public:
  MathUtility() = delete;

  /// Whether |a - b| is strictly below the tolerance.
  static bool Approximately(float a, float b, float tolerance);
  static bool IsNan(float value);
  static bool IsNan(const engine::Vec3& value);
  /// A weighted random index: index i with probability weight i / sum. The last index when
  /// rounding leaves a remainder; -1 for an empty list. Main thread (the engine's random source).
  static int GetRandomItemIndex(const std::vector<float>& weights);
  /// The same walk for a given draw `random01` in [0, 1].
  static int GetRandomItemIndex(const std::vector<float>& weights, float random01);
};

}  // namespace vantrel::runtime
