#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// A look-alike symbol of the player-name filter (list `LeetSymbols`).
struct LeetConfig {
  std::int32_t id = 0;
  std::string leetSymbol;
  std::string leetValue;
};

template <class V>
void Fields(V& v, LeetConfig& r) {
  v("id", r.id);
  v("leetSymbol", r.leetSymbol);
  v("leetValue", r.leetValue);
}

}  // namespace yolkrise
