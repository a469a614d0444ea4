#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantrel::forbidden_words {

/// The code points of UTF-8 text. A byte outside a well-formed sequence stands for itself
/// (U+DC80 + its value, a lone surrogate no well-formed text holds), so no byte is lost and
/// none matches a real letter.
std::u32string DecodeText(std::string_view text);
/// A–Z to a–z, nothing else: the same rule on every device, whatever its language.
char32_t LowerAscii(char32_t c);
/// The white space the filter lets stand between the letters of a word: blank, tab, line
/// feed, vertical tab, form feed and carriage return.
bool IsBlank(char32_t c);

/// Finds configured words in a text in one pass, in time linear in the text (and in the
/// words' total length), whatever the words hold. The words are taken literally, one
/// character after another: in the text each character of a word may repeat and may be
/// followed by any white space, so "abc" is found in "aabb c". A partial matcher finds a
/// word anywhere; a whole-word matcher only where the found text starts and ends at a word
/// boundary (between a word character, an ASCII letter, digit or "_", and anything else or
/// the text's edge). The words should already be lower-cased, as the texts are.
///
/// All words run side by side as one bit-parallel automaton: bit k of the state says "the
/// text read so far ends inside the k-th letter's group of some word".
class WordMatcher {
 public:
  enum class Kind { Partial, WholeWord };

  WordMatcher() = default;
  /// Empty words are left out (the caller logs them).
  WordMatcher(const std::vector<std::u32string>& words, Kind kind);

  /// Whether no word was given: nothing is ever found.
  bool Empty() const { return m_blocks == 0; }
  bool Matches(std::u32string_view text) const;

 private:
  /// The row of `m_masks` of a character; -1 when no word holds it.
  std::int32_t RowOf(char32_t c) const;

  Kind m_kind = Kind::Partial;
  std::size_t m_blocks = 0;             // 64-bit words per state
  std::vector<std::uint64_t> m_starts;  // the first letter of each word
  std::vector<std::uint64_t> m_ends;    // the last letter of each word
  std::vector<std::uint64_t> m_masks;   // per character: the letters that are it
  std::array<std::int32_t, 128> m_asciiRows{};
  std::unordered_map<char32_t, std::int32_t> m_otherRows;
};

}  // namespace vantrel::forbidden_words
