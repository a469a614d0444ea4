#pragma once

#include <string>

namespace engine {
struct DeviceLocale;
}

namespace yolkrise {

/// The game's language code for the device's language, lower-cased: "pt-br" for Portuguese
/// in Brazil, "zh-hans" for simplified Chinese, "fil" for Filipino, "en" for English and for
/// every language the game does not know.
class PreferredLanguageDetector {
 public:
  static std::string GetPreferredLanguage();
  static std::string PreferredLanguageOf(const engine::DeviceLocale& locale);
};

}  // namespace yolkrise
