#pragma once

#include "engine/math/vec.hpp"

namespace vantrel::models {

class VectorUtility {
 public:
  /// The vector turned a quarter turn counter-clockwise, of the same length.
  static constexpr engine::Vec2 GetPerpendicular(engine::Vec2 v) { return {-v.y, v.x}; }
};

}  // namespace vantrel::models
