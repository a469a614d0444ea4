/*
 * Checks how locale texts are split into a language, its three-letter code and a country, and how
 * an override replaces the device's locale until it is cleared. Parse gives an optional, empty for
 * a text it cannot read, and SetOverride takes that same type.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/device_locale.hpp"

namespace {

using engine::DeviceLocale;

struct Case {
  const char* text;
  const char* language;
  const char* threeLetter;
  const char* country;
};

TEST(DeviceLocale, ReadsLanguageThreeLetterCodeAndCountryFromLocaleTexts) {
  // Separator and letter case do not matter, and what follows the country is cut off: "EN_us"
  // gives "en" and "US", "de_DE@euro" gives "DE". A language without a country is still read, with
  // an empty country.
  const Case cases[] = {
      {"pt-BR", "pt", "por", "BR"},   {"pt_BR.UTF-8", "pt", "por", "BR"}, {"de_DE@euro", "de", "deu", "DE"},
      {"fil", "fil", "fil", ""},      {"zh_TW", "zh", "zho", "TW"},      {"EN_us", "en", "eng", "US"},
  };
  for (const Case& c : cases) {
    const auto locale = DeviceLocale::Parse(c.text);
    // Stops the test here, since the lines below dereference the optional.
    ASSERT_TRUE(locale) << c.text;
    EXPECT_EQ(locale->language, c.language) << c.text;
    EXPECT_EQ(locale->threeLetterLanguage, c.threeLetter) << c.text;
    EXPECT_EQ(locale->country, c.country) << c.text;
  }
  for (const char* unreadable : {"", "C", "POSIX", "1234", "toolong_XX"})
    EXPECT_FALSE(DeviceLocale::Parse(unreadable)) << unreadable;
}

TEST(DeviceLocale, AnOverrideStandsInForTheDevice) {
  DeviceLocale::SetOverride(DeviceLocale::Parse("pt-BR"));
  EXPECT_EQ(DeviceLocale::Current().country, "BR");
  DeviceLocale::SetOverride(std::nullopt);
  EXPECT_FALSE(DeviceLocale::Current().language.empty());  // the device's own, or "EN"
}

}  // namespace
