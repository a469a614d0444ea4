#pragma once

#include <cstdint>

namespace engine {

/// Which colliders a query (ray, overlap, collider cast) reports. A default filter reports
/// every layer but no trigger collider.
struct ContactFilter2D {
  bool useTriggers = false;
  bool useLayerMask = false;
  /// Bit n set: colliders on layer n are reported (only while `useLayerMask`).
  std::uint32_t layerMask = 0xFFFFFFFFu;

  /// Triggers and every layer: the filter that reports everything.
  static constexpr ContactFilter2D NoFilter() { return {true, false, 0xFFFFFFFFu}; }

  constexpr bool Accepts(bool isTrigger, int layer) const {
    if (isTrigger && !useTriggers) return false;
    return !useLayerMask || (layerMask & (1u << static_cast<unsigned>(layer & 31))) != 0;
  }
};

}  // namespace engine
