/*
 * Float comparison, NaN checks and a weighted pick that scales one draw to the weight sum, then
 * walks the list until it falls inside an entry.
 */
#include "core/utility/math_utility.hpp"

#include <cmath>
#include <numeric>

#include "engine/math/random.hpp"

namespace vantrel::runtime {

// A NaN operand gives false, and so do two equal infinities, because their difference is NaN.
bool MathUtility::Approximately(float a, float b, float tolerance) { return std::fabs(a - b) < tolerance; }

bool MathUtility::IsNan(float value) { return std::isnan(value); }

bool MathUtility::IsNan(const engine::Vec3& value) {
  return std::isnan(value.x) || std::isnan(value.y) || std::isnan(value.z);
}

int MathUtility::GetRandomItemIndex(const std::vector<float>& weights) {
  return GetRandomItemIndex(weights, engine::Random::Value());
}

int MathUtility::GetRandomItemIndex(const std::vector<float>& weights, float random01) {
  float value = std::accumulate(weights.begin(), weights.end(), 0.0f) * random01;
  // Weights {1, 3} with draw 0.5 start at 2: not below 1, so 1 is subtracted, and 1 < 3 picks
  // index 1.
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (value < weights[i]) return static_cast<int>(i);
    value -= weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

}  // namespace vantrel::runtime
