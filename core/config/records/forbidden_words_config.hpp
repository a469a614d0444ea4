#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// A word of the player-name filter (list `ForbiddenWords`).
struct ForbiddenWordsConfig {
  std::int32_t id = 0;
  std::string word;
  bool isEntireWord = false;
};

template <class V>
void Fields(V& v, ForbiddenWordsConfig& r) {
  v("id", r.id);
  v("word", r.word);
  v("isEntireWord", r.isEntireWord);
}

}  // namespace yolkrise
