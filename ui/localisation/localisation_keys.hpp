#pragma once

#include <string>

namespace yolkrise {

/// The settings-store keys of the chosen language and of whether the device language is
/// still to be detected: the stable hash of a fixed name, as decimal text.
const std::string& LanguageSettingsKey();
const std::string& AutoDetectLanguageSettingsKey();

}  // namespace yolkrise
