/*
 * Checks splitting on one character, with empty parts kept or dropped, and that the parts point
 * into the source text instead of holding copies.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/text/split.hpp"

namespace {

using engine::EmptyParts;
using Parts = std::vector<std::string_view>;

struct SplitCase {
  std::string_view text;
  EmptyParts empty;
  Parts parts;
};

TEST(Split, GivesThePartsBetweenSeparators) {
  // With Keep there is one part more than there are separators: "a,,b," has three commas and gives
  // four parts, and even empty text gives one.
  const SplitCase cases[] = {
      {"a,b,c", EmptyParts::Keep, {"a", "b", "c"}},
      {"abc", EmptyParts::Keep, {"abc"}},
      {"", EmptyParts::Keep, {""}},
      {",", EmptyParts::Keep, {"", ""}},
      {"a,,b,", EmptyParts::Keep, {"a", "", "b", ""}},
      {",a", EmptyParts::Keep, {"", "a"}},
      {"", EmptyParts::Drop, {}},
      {",,", EmptyParts::Drop, {}},
      {",a,,b,", EmptyParts::Drop, {"a", "b"}},
      {"a b,c", EmptyParts::Drop, {"a b", "c"}},
  };
  for (const SplitCase& c : cases)
    EXPECT_EQ(engine::Split(c.text, ',', c.empty), c.parts) << '"' << c.text << '"';
}

TEST(Split, PartsViewTheTextItself) {
  const std::string_view text = "1.22.333";
  const Parts parts = engine::Split(text, '.');
  ASSERT_EQ(parts.size(), 3u);
  // "22" starts at offset 2 and "333" at offset 5, so comparing addresses rules out copies.
  EXPECT_EQ(parts[1].data(), text.data() + 2);
  EXPECT_EQ(parts[2].data(), text.data() + 5);
}

}  // namespace
