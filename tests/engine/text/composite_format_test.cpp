/*
 * Checks numbered .NET-style placeholders and the stable string hash. Tables pair a format and its
 * arguments with the expected text. TryFormatComposite gives no value for a format that does not
 * fit, while FormatComposite returns that format unchanged and logs it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/text/composite_format.hpp"
#include "engine/text/string_hash.hpp"

namespace {

using engine::text::FormatArgs;
using engine::text::FormatComposite;
using engine::text::TryFormatComposite;

struct FormatCase {
  const char* format;
  FormatArgs args;
  const char* expected;
};

TEST(CompositeFormat, WritesDotNetPlaceholdersTheSameOnEveryMachine) {
  // "{{" and "}}" stand for single braces, so "{{{0}}}" with x gives "{x}". D3 counts digits
  // without the sign: -4 becomes "-004". The double nearest 1.005 lies just below it, hence
  // "1.00".
  const FormatCase cases[] = {
      {"{0}", {std::int64_t{7}}, "7"},
      {"{1}/{0}", {std::int64_t{10}, std::int64_t{3}}, "3/10"},
      {"{0:D2}:{1:D2}", {std::int64_t{5}, std::int64_t{7}}, "05:07"},
      {"{0:D3}", {std::int64_t{-4}}, "-004"},
      {"{{{0}}}", {std::string("x")}, "{x}"},
      {"{0}", {3.0f}, "3"},
      {"{0}", {0.1f}, "0.1"},
      {"{0}%", {40.0f}, "40%"},
      {"{0:F2}", {1.005}, "1.00"},
      {"{0:N0}", {std::int64_t{1234567}}, "1,234,567"},
      {"{0:N2}", {-1234.5}, "-1,234.50"},
      {"{0:X}", {std::int64_t{255}}, "FF"},
      {"{0,5}|{1,-3}|", {std::int64_t{42}, std::string("a")}, "   42|a  |"},
      {"{0:D2}", {std::string("text ignores it")}, "text ignores it"},
      {"no placeholders", {}, "no placeholders"},
  };
  // A comma locale must not leak into the numbers.
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string behind the returned pointer.
  const std::string saved = before ? before : "C";
  // The locale belongs to the whole process, so it is put back after the loop. Where this one is
  // not installed, the call changes nothing.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  for (const FormatCase& c : cases) EXPECT_EQ(TryFormatComposite(c.format, c.args).value_or("<none>"), c.expected) << c.format;
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(CompositeFormat, AFormatThatDoesNotFitIsShownAsWrittenAndLoggedOnce) {
  const FormatCase misfits[] = {
      {"{1}", {std::int64_t{1}}, "{1}"},        // an index past the arguments
      {"{0", {std::int64_t{1}}, "{0"},          // an open brace
      {"a}b", {std::int64_t{1}}, "a}b"},        // a lone closing brace
      {"{x}", {std::int64_t{1}}, "{x}"},        // no index
      {"{0:D2}", {2.5f}, "{0:D2}"},             // whole-number specifier on a float
      {"{0:Q}", {std::int64_t{1}}, "{0:Q}"},    // no such specifier
  };
  for (const FormatCase& c : misfits) {
    EXPECT_FALSE(TryFormatComposite(c.format, c.args).has_value()) << c.format;
    engine::LogCapture log;
    EXPECT_EQ(FormatComposite(c.format, c.args), c.expected);
    EXPECT_EQ(FormatComposite(c.format, c.args), c.expected);
    // Two calls with the same format must leave one log entry, although both return the text.
    EXPECT_EQ(log.Count(c.format), 1) << c.format;
  }
}

TEST(StableStringHash, IsThirtyTwoBitFnv1aWrittenAsSignedDecimal) {
  // Empty input leaves the FNV-1a starting value, 2166136261; less 2^32, that is -2128831035 as a
  // signed number.
  EXPECT_EQ(engine::text::StableStringHash(""), -2128831035);
  EXPECT_EQ(engine::text::StableStringHash("a"), -468965076);
  EXPECT_EQ(engine::text::StableStringHashText("settings_language_key"), "-1135676117");
  EXPECT_EQ(engine::text::StableStringHashText("should_use_autodetect_language_key"), "1925613158");
}

}  // namespace
