#pragma once

#include "gameplay/input/input_source.hpp"

namespace yolkrise {

/// Follows one finger: the first touch that begins while none is followed. Further touches
/// are ignored while it is held.
class TouchInputSource final : public PrimaryControlSource {
 public:
  static constexpr int kNoFinger = -1;

  int FingerId() const { return m_fingerId; }

  /// The first touch in the began phase, while not engaged; it becomes the followed finger.
  bool DidEngagePrimaryThisFrame() override;
  /// While engaged: the followed finger ended or was cancelled this frame, or is no longer
  /// listed at all (an end the platform never delivered must not keep the control held).
  bool DidReleasePrimaryThisFrame() override;

 private:
  int m_fingerId = kNoFinger;
};

}  // namespace yolkrise
