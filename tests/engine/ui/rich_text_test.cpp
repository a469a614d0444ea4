/*
 * Checks three layers of text markup: ParseHtmlColor turns a string into a colour or nothing,
 * ParseRichText cuts a string into text, sprite and line break items, and RichTextSprites finds a
 * sprite by sheet name and index. The parsers are given only their input, but the sheets are
 * reached through static calls, so the sprite tests begin with Clear.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/ui/html_color.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/rich_text_sprites.hpp"

namespace {

using engine::Color;
using engine::ui::ParseHtmlColor;
using engine::ui::ParseRichText;
using Item = engine::ui::RichTextItem;
using Kind = engine::ui::RichTextItem::Kind;

TEST(HtmlColor, ReadsShortLongAndAlphaFormsAndNames) {
  struct Case {
    const char* text;
    std::optional<Color> colour;
  };
  // Forms without alpha are opaque, and in "#0000FF80" the last pair is hex 80, which is 128 of
  // 255. Five digits fit no form, G is no hex digit, and digits without the "#" are not read as a
  // colour.
  const Case cases[] = {
      {"#F00", Color{1, 0, 0, 1}},
      {"#ff0000", Color{1, 0, 0, 1}},
      {"#0000FF80", Color{0, 0, 1, 128.0f / 255.0f}},
      {"#FFFF", Color{1, 1, 1, 1}},
      {"red", Color{1, 0, 0, 1}},
      {"#12345", std::nullopt},
      {"#GG0000", std::nullopt},
      {"ff0000", std::nullopt},
      {"", std::nullopt},
      {"not a colour", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHtmlColor(c.text), c.colour) << c.text;
}

TEST(RichText, SplitsColourBoldAndSpriteTagsAndShowsOthersAsText) {
  const Color red{1, 0, 0, 1};
  const std::vector<Item> items = ParseRichText("<sprite=0> {0}<color=#FF0000>hot <b>now</b></color>\n<i>x</i><sprite=a>");
  // Tags that are not understood join the text around them, so the last three become one item. The
  // colour stays open across the bold tag, which is why "now" carries both.
  const std::vector<Item> expected{
      {Kind::Sprite, "", 0},
      {Kind::Text, " {0}"},
      {Kind::Text, "hot ", -1, red},
      {Kind::Text, "now", -1, red, true},
      {Kind::LineBreak},
      {Kind::Text, "<i>x</i><sprite=a>"},
  };
  EXPECT_EQ(items, expected);
  // A closing tag with nothing open, or a colour that does not parse, is text.
  EXPECT_EQ(engine::ui::StripRichText("</b><color=#XYZ>a</color>"), "</b><color=#XYZ>a</color>");
}

TEST(RichTextSprites, AMissingIndexDrawsNothingAndIsLoggedOnce) {
  engine::ui::RichTextSprites::Clear();
  engine::LogCapture log;
  EXPECT_EQ(engine::ui::RichTextSprites::Find("", 9), nullptr);
  EXPECT_EQ(engine::ui::RichTextSprites::Find("", 9), nullptr);
  EXPECT_EQ(log.Count("has no sprite 9"), 1);
  // Four cells answer to indexes 0 to 3, so 4 is the first one missing.
  engine::ui::RichTextSprites::SetSheetFile("", "Sprites/TextIcons.png", 4);
  const engine::Sprite* coin = engine::ui::RichTextSprites::Find("", 0);
  ASSERT_NE(coin, nullptr);
  EXPECT_FLOAT_EQ(coin->Region().width, 64.0f);
  EXPECT_EQ(engine::ui::RichTextSprites::Find("", 4), nullptr);
}

TEST(RichTextSprites, ASheetNamesItsCellsAndTheIndexesBetweenStayMissing) {
  engine::ui::RichTextSprites::Clear();
  engine::LogCapture log;
  // The game's sheet: coin, gem, heart, timer and the key under 14; a sixth name past the
  // picture's last cell finds nothing.
  engine::ui::RichTextSprites::SetSheetFile("", "Sprites/TextIcons.png", std::vector<int>{0, 1, 2, 3, 14, 20});
  const engine::Sprite* coin = engine::ui::RichTextSprites::Find("", 0);
  const engine::Sprite* key = engine::ui::RichTextSprites::Find("", 14);
  ASSERT_NE(coin, nullptr);
  ASSERT_NE(key, nullptr);
  // The key is fifth in the list, so it sits in cell 4 however large its index is: 4 cells of 64
  // pixels put it 256 to the right of the coin.
  EXPECT_FLOAT_EQ(key->Region().x - coin->Region().x, 4 * 64.0f);
  EXPECT_FLOAT_EQ(key->Region().width, key->Region().height);
  for (int missing : {4, 13, 15, 20, -1}) EXPECT_EQ(engine::ui::RichTextSprites::Find("", missing), nullptr) << missing;
  EXPECT_EQ(log.Count("has no sprite 13"), 1);
  engine::ui::RichTextSprites::Clear();
}

}  // namespace
