/*
 * Checks that a text filter removes controls, format characters, symbols and malformed bytes while
 * letters, digits and spaces of several scripts stay.
 */
#include <gtest/gtest.h>

#include "engine/text/unicode_categories.hpp"

namespace {

TEST(UnicodeCategories, ControlsFormatsSymbolsAndTheKeycapGoLettersAndDigitsStay) {
  struct Case {
    const char* text;
    const char* kept;
  };
  // E0 80 AF is an overlong sequence and FF never occurs in UTF-8; both go without taking "ok"
  // along.
  for (const Case& c : {Case{"A😀B", "AB"}, Case{"1\u20E3", "1"}, Case{"a\u200Db", "ab"}, Case{"x\u00A9\u2665y", "xy"},
                        Case{"Ünïcödé Жук 名前 ٣", "Ünïcödé Жук 名前 ٣"}, Case{"tab\there", "tabhere"},
                        Case{"\xE0\x80\xAF" "ok\xFF", "ok"}, Case{"\uE000private", "private"}, Case{"", ""}}) {
    EXPECT_EQ(engine::text::WithoutControlsAndSymbols(c.text), c.kept) << c.text;
  }
}

}  // namespace
