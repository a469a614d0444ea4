#pragma once

#include <optional>
#include <string>

namespace engine {

/// The device's preferred locale: its language ("pt"), that language's three-letter code
/// ("por") and its country ("BR"). Read from SDL's preferred locales, else from the
/// LC_ALL, LC_MESSAGES and LANG variables; when nothing can be read the language is "EN"
/// and the country "US". Tests put a locale of their own in place.
struct DeviceLocale {
  std::string language;
  std::string threeLetterLanguage;
  std::string country;

  static DeviceLocale Current();
  /// A locale written "pt-BR", "pt_BR.UTF-8" or "fil"; nothing for an empty or "C" text.
  static std::optional<DeviceLocale> Parse(const std::string& text);
  /// Stands in for the device's locale until cleared (null).
  static void SetOverride(std::optional<DeviceLocale> locale);
};

}  // namespace engine
