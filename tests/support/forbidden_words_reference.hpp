#pragma once

#include <string>
#include <vector>

namespace yolkrise::testing {

// The backtracking pattern the player-name filter's meaning is written in, which the filter
// itself never builds: each letter one or more times with white space after it; whole words
// between word boundaries. Only for words of plain letters, which need no escaping. Tests and
// the fuzz target check the linear matcher against it on short inputs.
inline std::string ForbiddenWordsReferencePattern(const std::vector<std::string>& words, bool whole) {
  std::string joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) joined += "+\\s*)+|(";
    for (std::size_t k = 0; k < words[i].size(); ++k) {
      if (k > 0) joined += "+\\s*)+(";
      joined += words[i][k];
    }
  }
  return whole ? "\\b((" + joined + "+\\s*)+)\\b" : "(" + joined + "+\\s*)+";
}

}  // namespace yolkrise::testing
