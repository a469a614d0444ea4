#pragma once

#include <cstdint>
#include <unordered_map>

namespace vantrel::runtime {

class LayerMaskUtility final {
 public:
  LayerMaskUtility() = delete;

  /// The engine layer of interface objects: a screen moves a skin object it shows onto it.
  static constexpr int kUILayer = 5;

  /// The layer index (0 to 31) of the mask's highest set bit; 31 for an empty mask or one
  /// with bit 31 set. Remembered per mask. Main thread.
  static int GetLayer(std::int32_t mask);
  /// The masks answered so far with their layers.
  static const std::unordered_map<std::int32_t, int>& LayerCache();
};

}  // namespace vantrel::runtime
