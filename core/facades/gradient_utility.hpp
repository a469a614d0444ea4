#pragma once

#include "engine/math/gradient.hpp"

namespace yolkrise {

/// Gradients of the interface's colour helpers.
class GradientUtility {
 public:
  /// One colour over the whole gradient: a colour key at time 1 and an opaque alpha key at time 1.
  static engine::Gradient FullColorGradient(engine::Color color) {
    engine::Gradient gradient;
    gradient.colorKeys.push_back({color, 1.0f});
    gradient.alphaKeys.push_back({1.0f, 1.0f});
    return gradient;
  }
};

}  // namespace yolkrise
