/*
 * Splits both versions at the dots and compares the padded parts from left to right; the first
 * difference decides.
 */
#include "services/monetisation/analytics/version_comparer.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/split.hpp"

namespace yolkrise {

namespace {

std::string Padded(std::string_view part) {
  constexpr std::size_t kWidth = 3;
  return part.size() >= kWidth ? std::string(part) : std::string(kWidth - part.size(), '0') + std::string(part);
}

}  // namespace

int VersionComparer::CompareVersions(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  const std::vector<std::string_view> partsA = engine::Split(a, '.');
  const std::vector<std::string_view> partsB = engine::Split(b, '.');
  const std::size_t n = std::max(partsA.size(), partsB.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (partsA.size() == i) return -1;
    if (partsB.size() == i) return 1;
    // "1.9" against "1.10" compares "009" with "010" and gives -1; unpadded, "9" would rank above
    // "10".
    const int order = Padded(partsA[i]).compare(Padded(partsB[i]));
    if (order != 0) return order < 0 ? -1 : 1;
  }
  // Different texts can still end level, as "1.04" and "1.4" do.
  return 0;
}

}  // namespace yolkrise
