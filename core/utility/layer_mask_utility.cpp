/*
 * Turns a layer mask into a layer index and remembers each answer in one shared map, which the
 * lookup fills and the accessor exposes read-only.
 */
#include "core/utility/layer_mask_utility.hpp"

#include <bit>

namespace vantrel::runtime {

namespace {
std::unordered_map<std::int32_t, int>& Cache() {
  static std::unordered_map<std::int32_t, int> cache;
  return cache;
}
}  // namespace

int LayerMaskUtility::GetLayer(std::int32_t mask) {
  auto& cache = Cache();
  if (auto it = cache.find(mask); it != cache.end()) return it->second;
  // Mask 32 has bit width 6, so layer 5. Without the sign test an empty mask would have width 0
  // and give -1.
  const int layer = mask <= 0 ? 31 : std::bit_width(static_cast<std::uint32_t>(mask)) - 1;
  cache.emplace(mask, layer);
  return layer;
}

const std::unordered_map<std::int32_t, int>& LayerMaskUtility::LayerCache() { return Cache(); }

}  // namespace vantrel::runtime
