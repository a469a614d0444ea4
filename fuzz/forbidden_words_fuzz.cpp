// Runs the player-name matcher on any text against any word list: the first line holds the
// words (separated by '|', a leading '!' makes a word whole), the rest is the text. Whatever
// they hold: no crash, no exception, and on short texts of plain words the answer is the one
// of the backtracking pattern the filter's rule is written in.
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "services/online/leaderboard/forbidden_words_matcher.hpp"
#include "tests/support/forbidden_words_reference.hpp"

namespace {

using vantrel::forbidden_words::DecodeText;
using vantrel::forbidden_words::WordMatcher;

bool IsPlainWord(const std::string& word) {
  if (word.empty() || word.size() > 4) return false;
  for (char c : word)
    if (c < 'a' || c > 'z') return false;
  return true;
}

bool IsPlainText(std::string_view text) {
  if (text.size() > 10) return false;
  for (char c : text)
    if (c < ' ' && c != '\t' && c != '\n') return false;
  for (char c : text)
    if (static_cast<unsigned char>(c) > 0x7E) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = yolkrise::fuzz::InputText(data, size);
  const std::size_t newline = input.find('\n');
  const std::string_view list = input.substr(0, newline);
  const std::string_view text = newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);

  std::vector<std::string> partial;
  std::vector<std::string> whole;
  std::size_t from = 0;
  while (from <= list.size()) {
    const std::size_t bar = std::min(list.find('|', from), list.size());
    std::string word(list.substr(from, bar - from));
    from = bar + 1;
    const bool isWhole = word.starts_with('!');
    if (isWhole) word.erase(0, 1);
    if (word.empty()) continue;
    (isWhole ? whole : partial).push_back(std::move(word));
  }

  for (const bool isWhole : {false, true}) {
    const auto& words = isWhole ? whole : partial;
    std::vector<std::u32string> decoded;
    for (const auto& w : words) decoded.push_back(DecodeText(w));
    const WordMatcher matcher(decoded, isWhole ? WordMatcher::Kind::WholeWord : WordMatcher::Kind::Partial);
    const bool found = matcher.Matches(DecodeText(text));
    if (words.empty()) {
      if (found) std::abort();
      continue;
    }
    bool plain = words.size() <= 3 && IsPlainText(text);
    for (const auto& w : words) plain = plain && IsPlainWord(w);
    if (plain && found != std::regex_search(text.begin(), text.end(), std::regex(yolkrise::testing::ForbiddenWordsReferencePattern(words, isWhole))))
      std::abort();
  }
  return 0;
}
