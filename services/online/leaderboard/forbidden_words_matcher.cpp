/*
 * Decodes text into code points and searches it for many words at once with bit operations. The
 * constructor lays the letters of all words end to end, one bit each, and stores for each
 * character a row of bits marking where it occurs. Matches keeps a state of the same width and
 * updates it as it reads the text. Words and text must be decoded and lower-cased alike, or equal
 * letters will not meet.
 */
#include "services/online/leaderboard/forbidden_words_matcher.hpp"

namespace vantrel::forbidden_words {

namespace {

bool IsWordCharacter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_';
}

// A text edge counts as a non-word character: "ab" has boundaries at 0 and 2 and none at 1.
bool IsBoundary(std::u32string_view text, std::size_t position) {
  const bool before = position > 0 && IsWordCharacter(text[position - 1]);
  const bool after = position < text.size() && IsWordCharacter(text[position]);
  return before != after;
}

constexpr char32_t kStrayByteBase = 0xDC80;

}  // namespace

std::u32string DecodeText(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    if ((lead & 0xE0) == 0xC0) {
      length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, value = lead & 0x07, least = 0x10000;
    }
    bool wellFormed = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; wellFormed && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) wellFormed = false;
      value = (value << 6) | (next & 0x3F);
    }
    // The lower bound refuses overlong forms: C0 AF would give 2F, below 80. Surrogates are
    // refused so that none can be confused with a stray byte.
    if (wellFormed && value >= least && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
      out.push_back(value);
      i += length;
    } else {
      // Byte E9 becomes U+DCE9. Only one byte is consumed, so the bytes after it are read afresh
      // and a letter among them survives.
      out.push_back(kStrayByteBase + lead - 0x80);
      ++i;
    }
  }
  return out;
}

char32_t LowerAscii(char32_t c) { return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c; }

bool IsBlank(char32_t c) { return c == U' ' || (c >= U'\t' && c <= U'\r'); }

WordMatcher::WordMatcher(const std::vector<std::u32string>& words, Kind kind) : m_kind(kind) {
  m_asciiRows.fill(-1);
  std::size_t letters = 0;
  for (const auto& word : words) letters += word.size();
  // Leaves m_blocks at 0, which Matches takes as nothing to find.
  if (letters == 0) return;
  m_blocks = (letters + 63) / 64;
  m_starts.assign(m_blocks, 0);
  m_ends.assign(m_blocks, 0);
  std::size_t bit = 0;
  for (const auto& word : words) {
    for (std::size_t k = 0; k < word.size(); ++k, ++bit) {
      // For the words "ab" and "c" the bits are a=0, b=1, c=2, with starts at 0 and 2 and ends at
      // 1 and 2.
      const std::uint64_t one = std::uint64_t{1} << (bit % 64);
      if (k == 0) m_starts[bit / 64] |= one;
      if (k + 1 == word.size()) m_ends[bit / 64] |= one;
      std::int32_t row = RowOf(word[k]);
      if (row < 0) {
        // Rows lie one after another, m_blocks entries each, so this is the next free row.
        row = static_cast<std::int32_t>(m_masks.size() / m_blocks);
        m_masks.resize(m_masks.size() + m_blocks, 0);
        if (word[k] < 128) {
          m_asciiRows[word[k]] = row;
        } else {
          m_otherRows.emplace(word[k], row);
        }
      }
      m_masks[static_cast<std::size_t>(row) * m_blocks + bit / 64] |= one;
    }
  }
}

std::int32_t WordMatcher::RowOf(char32_t c) const {
  if (c < 128) return m_asciiRows[c];
  const auto found = m_otherRows.find(c);
  return found == m_otherRows.end() ? -1 : found->second;
}

bool WordMatcher::Matches(std::u32string_view text) const {
  if (m_blocks == 0) return false;
  std::vector<std::uint64_t> state(m_blocks, 0);
  bool active = false;  // some bit of the state is set
  const bool whole = m_kind == Kind::WholeWord;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const std::int32_t row = RowOf(c);
    const bool blank = IsBlank(c);
    if (row < 0) {
      // No letter is this character: every group ends here, unless it is white space,
      // which every group may hold.
      if (!blank) {
        if (active) state.assign(m_blocks, 0);
        active = false;
      }
      // A word ending in a non-word character may meet its boundary only after white space: "a!"
      // in "a! b" is found at the blank, since the boundary lies before b.
      if (active && whole && IsBoundary(text, i + 1)) {
        for (std::size_t b = 0; b < m_blocks; ++b)
          if (state[b] & m_ends[b]) return true;
      }
      continue;
    }
    const std::uint64_t* mask = &m_masks[static_cast<std::size_t>(row) * m_blocks];
    const bool start = !whole || IsBoundary(text, i);
    const bool end = !whole || IsBoundary(text, i + 1);
    std::uint64_t carry = 0;
    bool found = false;
    active = false;
    for (std::size_t b = 0; b < m_blocks; ++b) {
      const std::uint64_t old = state[b];
      // Moves the groups on by one letter, with carry bringing in the top bit of the block below.
      // Start bits are cleared so that one word's last letter does not lead into the next word;
      // they return only where a match may begin.
      std::uint64_t advanced = ((old << 1) | carry) & ~m_starts[b];
      if (start) advanced |= m_starts[b];
      carry = old >> 63;
      // Old bits stay when the letter repeats or the character is blank; advanced bits need the
      // letter to fit. For "abc" in "aabb c" the furthest bit goes 0, 0, 1, 1, 1, 2.
      const std::uint64_t next = ((blank ? old : (old & mask[b])) | (advanced & mask[b]));
      state[b] = next;
      active = active || next != 0;
      found = found || (next & m_ends[b]) != 0;
    }
    if (found && end) return true;
  }
  return false;
}

}  // namespace vantrel::forbidden_words
