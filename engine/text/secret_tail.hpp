#pragma once

#include <string>
#include <string_view>

namespace engine {

/// How a device token or a store receipt appears in a log: its last six characters after
/// "...", so lines can be matched to a device without the log holding the whole secret.
/// Six characters or fewer show as "..." alone.
inline std::string SecretTail(std::string_view secret) {
  constexpr std::size_t kShown = 6;
  if (secret.size() <= kShown) return "...";
  return "..." + std::string(secret.substr(secret.size() - kShown));
}

}  // namespace engine
