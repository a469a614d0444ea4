#pragma once

#include <string>

#include "core/config/shared_app_config.hpp"

namespace yolkrise {

/// Why the configuration's levels cannot be played: an empty text when every enabled classic
/// level names at least one level piece through its piece sets, else the first that does not
/// (or that no level is enabled). Mini-game levels make their own pieces and are not asked.
std::string UnbuildableLevels(const SharedAppConfig& config);

}  // namespace yolkrise
