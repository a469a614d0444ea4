#include "engine/text/string_hash.hpp"

namespace engine::text {

std::int32_t StableStringHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

std::string StableStringHashText(std::string_view text) { return std::to_string(StableStringHash(text)); }

}  // namespace engine::text
