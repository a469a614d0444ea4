/*
 * Works out the player's language and country by trying sources in order: an override, SDL's first
 * preferred locale, three environment variables, then a fixed English locale. What SDL or a
 * variable gives passes through Make, which settles letter case and finds the three-letter code,
 * while the override and the fixed locale are returned just as they were written.
 */
#include "engine/platform/device_locale.hpp"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <SDL2/SDL.h>

namespace engine {

namespace {

std::optional<DeviceLocale> s_override;

// ISO 639-1 to 639-2 for the languages the game knows.
constexpr std::array<std::pair<std::string_view, std::string_view>, 44> kThreeLetter{{
    {"af", "afr"}, {"ar", "ara"}, {"eu", "eus"}, {"be", "bel"}, {"bg", "bul"}, {"ca", "cat"}, {"zh", "zho"},
    {"cs", "ces"}, {"da", "dan"}, {"nl", "nld"}, {"et", "est"}, {"fo", "fao"}, {"fi", "fin"}, {"fr", "fra"},
    {"de", "deu"}, {"el", "ell"}, {"he", "heb"}, {"hu", "hun"}, {"is", "isl"}, {"id", "ind"}, {"it", "ita"},
    {"ja", "jpn"}, {"ko", "kor"}, {"lv", "lav"}, {"lt", "lit"}, {"nb", "nob"}, {"no", "nor"}, {"pl", "pol"},
    {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sh", "hbs"}, {"sk", "slk"}, {"sl", "slv"}, {"es", "spa"},
    {"sv", "swe"}, {"th", "tha"}, {"tr", "tur"}, {"uk", "ukr"}, {"vi", "vie"}, {"en", "eng"}, {"sr", "srp"},
    {"hr", "hrv"}, {"fil", "fil"},
}};

// The cast to unsigned char matters because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The three-letter code starts as the language itself, so a code the table lacks passes through
// unchanged. "PT" with "br" gives "pt", "por" and "BR".
DeviceLocale Make(std::string_view language, std::string_view country) {
  DeviceLocale locale{Lower(language), {}, Upper(country)};
  locale.threeLetterLanguage = locale.language;
  for (const auto& [two, three] : kThreeLetter)
    if (two == locale.language) locale.threeLetterLanguage = std::string(three);
  return locale;
}

std::optional<DeviceLocale> FromSdl() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return std::nullopt;
  std::optional<DeviceLocale> first;
  // A locale from SDL may have no country, and a null pointer must not reach the string_view. Make
  // copies the text, so the list can be freed afterwards.
  if (locales[0].language) first = Make(locales[0].language, locales[0].country ? locales[0].country : "");
  SDL_free(locales);
  return first;
}

}  // namespace

// "pt_BR.UTF-8" is first cut to "pt_BR", then split into "pt" and "BR". A language part that is
// empty, longer than three characters or not all letters gives nothing.
std::optional<DeviceLocale> DeviceLocale::Parse(const std::string& text) {
  std::string_view t = text;
  t = t.substr(0, t.find_first_of(".@"));  // "pt_BR.UTF-8@euro"
  if (t.empty() || t == "C" || t == "POSIX") return std::nullopt;
  const std::size_t cut = t.find_first_of("-_");
  const std::string_view language = t.substr(0, cut);
  if (language.empty() || language.size() > 3) return std::nullopt;
  for (const char c : language)
    if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
  // Without the npos check, cut + 1 would wrap to 0 and "fil" would become its own country.
  std::string_view country = cut == std::string_view::npos ? std::string_view() : t.substr(cut + 1);
  country = country.substr(0, country.find_first_of("-_"));
  return Make(language, country);
}

void DeviceLocale::SetOverride(std::optional<DeviceLocale> locale) { s_override = std::move(locale); }

DeviceLocale DeviceLocale::Current() {
  if (s_override) return *s_override;
  if (auto locale = FromSdl()) return *locale;
  // A variable that is unset or that Parse turns down, such as "C", passes the question on to the
  // next one.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable))
      if (auto locale = Parse(value)) return *locale;
  return DeviceLocale{"EN", "ENG", "US"};
}

}  // namespace engine
