/*
 * Text helpers that work on raw bytes: placeholder search, blank test and a reversal that first
 * cuts the text into UTF-8 sequences, then joins them from the back. Hashing is passed on to the
 * MD5 helper.
 */
#include "core/utility/string_utility.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <vector>

#include "core/utility/md5_utility.hpp"

namespace vantrel::runtime {

namespace {
// Length of the UTF-8 sequence that starts at `i`, or 1 when it is not well formed.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A lone continuation
  // byte falls through to 1.
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end of the text counts byte by byte.
  if (i + length > text.size()) return 1;
  // Continuation bytes must have the form 10xxxxxx.
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return 1;
  return length;
}
}  // namespace

std::string StringUtility::ToMd5(std::string_view text) { return Md5Utility::GenerateMd5Hash(text); }

bool StringUtility::HasPlaceholder(std::string_view text) {
  // The search resumes one past each brace, so "{{0}" fails at the first brace and matches at the
  // second.
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // The first test rejects "{}", the second an unclosed "{12".
    if (end > open + 1 && end < text.size() && text[end] == '}') return true;
  }
  return false;
}

std::string StringUtility::Reverse(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceLength(text, i);
    characters.push_back(text.substr(i, length));
    i += length;
  }
  std::string out;
  out.reserve(text.size());
  for (auto it = characters.rbegin(); it != characters.rend(); ++it) out.append(*it);
  return out;
}

bool StringUtility::IsBlank(std::string_view text) {
  // Taking unsigned char matters: isspace is undefined for negative char values.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace vantrel::runtime
