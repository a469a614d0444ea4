/*
 * Maps the device's locale to the lower-case language code the game uses. GetPreferredLanguage
 * reads the current locale and hands it to PreferredLanguageOf, which can also be called with any
 * other locale. SystemCode does the choosing in upper case: languages that depend on country or on
 * the three-letter code come first, then the table, then "EN". Nothing is stored between calls.
 */
#include "ui/localisation/preferred_language_detector.hpp"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/platform/device_locale.hpp"

namespace yolkrise {

namespace {

// The device language (two-letter code, lower case) to the game's code, where the two
// differ only by case and no country or script decides.
constexpr std::array<std::pair<std::string_view, std::string_view>, 41> kCodes{{
    {"af", "AF"}, {"ar", "AR"}, {"eu", "EU"}, {"be", "BY"}, {"bg", "BG"}, {"ca", "CA"}, {"cs", "CS"},
    {"da", "DA"}, {"nl", "NL"}, {"et", "ET"}, {"fo", "FO"}, {"fr", "FR"}, {"de", "DE"}, {"el", "EL"},
    {"he", "HE"}, {"iw", "HE"}, {"hu", "HU"}, {"is", "IS"}, {"id", "ID"}, {"in", "ID"}, {"it", "IT"},
    {"ja", "JA"}, {"ko", "KO"}, {"lv", "LV"}, {"lt", "LT"}, {"nb", "NB"}, {"no", "NB"}, {"nn", "NB"},
    {"pl", "PL"}, {"ro", "RO"}, {"ru", "RU"}, {"sh", "SH"}, {"sr", "SH"}, {"hr", "SH"}, {"bs", "SH"},
    {"sk", "SK"}, {"sl", "SL"}, {"es", "ES"}, {"sv", "SV"}, {"th", "TH"}, {"tr", "TR"},
}};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The language is lower-cased before it is compared but the country is taken as it stands, so only
// upper-case country codes match. For "pt" with "BR" this gives "PT-BR", which PreferredLanguageOf
// turns into "pt-br"; "pt" with "PT" gives "PT".
std::string SystemCode(const engine::DeviceLocale& locale) {
  const std::string language = Lower(locale.language);
  const std::string country = locale.country;
  // "fi" alone does not settle it: with the three-letter code "fil" the answer is "FIL", with
  // "fin" it is "FI".
  if (language == "fi" || language == "fil")
    return Lower(locale.language) == "fil" || Lower(locale.threeLetterLanguage) == "fil" ? "FIL" : "FI";
  if (language == "pt") return country == "BR" ? "PT-BR" : "PT";
  if (language == "zh") {
    if (country == "CN" || country == "SG") return "ZH-HANS";
    if (country == "TW" || country == "HK" || country == "MO") return "ZH-HANT";
    // Chinese with an empty or unlisted country keeps the plain code, with no script chosen.
    return "ZH";
  }
  if (language == "uk") return "UK";
  if (language == "vi") return "VI";
  for (const auto& [device, code] : kCodes)
    if (device == language) return std::string(code);
  // English, and languages the platform does not map, away from Android.
  return "EN";
}

}  // namespace

std::string PreferredLanguageDetector::PreferredLanguageOf(const engine::DeviceLocale& locale) {
  return Lower(SystemCode(locale));
}

std::string PreferredLanguageDetector::GetPreferredLanguage() {
  return PreferredLanguageOf(engine::DeviceLocale::Current());
}

}  // namespace yolkrise
