/*
 * Builds each settings key once, on first use, and returns the same string afterwards.
 */
#include "ui/localisation/localisation_keys.hpp"

#include "engine/text/string_hash.hpp"

namespace yolkrise {

const std::string& LanguageSettingsKey() {
  // Changing this name changes the key, leaving stored values behind.
  static const std::string key = engine::text::StableStringHashText("settings_language_key");
  return key;
}

const std::string& AutoDetectLanguageSettingsKey() {
  static const std::string key = engine::text::StableStringHashText("should_use_autodetect_language_key");
  return key;
}

}  // namespace yolkrise
