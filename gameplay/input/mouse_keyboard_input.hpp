#pragma once

#include "gameplay/input/input_source.hpp"

namespace yolkrise {

/// The desktop control: the left mouse button or the Space key.
class MouseKeyboardInput final : public PrimaryControlSource {
 public:
  bool DidEngagePrimaryThisFrame() override;
  bool DidReleasePrimaryThisFrame() override;
};

}  // namespace yolkrise
