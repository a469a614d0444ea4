/*
 * Holds the display texts in one map that GetDescription asks before it searches the members, and
 * fills once it has found a text. The map has no lock, so calls must stay on one thread.
 */
#include "core/utility/enum_description_utility.hpp"

#include <map>
#include <utility>

namespace vantrel::runtime {

namespace {
// Grows only: an enumeration member's display text never changes during a run.
std::map<std::pair<std::type_index, std::int64_t>, std::string>& DescriptionCache() {
  // The type is part of the key, so value 0 of two enumerations makes two entries.
  static std::map<std::pair<std::type_index, std::int64_t>, std::string> cache;
  return cache;
}
}  // namespace

std::optional<std::string> EnumDescriptionUtility::FindCached(std::type_index type, std::int64_t value) {
  const auto& cache = DescriptionCache();
  auto it = cache.find({type, value});
  if (it == cache.end()) return std::nullopt;
  return it->second;
}

void EnumDescriptionUtility::Remember(std::type_index type, std::int64_t value, std::string description) {
  // An existing entry is left as it is by emplace.
  DescriptionCache().emplace(std::pair{type, value}, std::move(description));
}

}  // namespace vantrel::runtime
