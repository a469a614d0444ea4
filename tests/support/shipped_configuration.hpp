#pragma once

#include <memory>

#include "core/config/shared_app_config.hpp"

namespace yolkrise::testing {

/// The configuration the game ships (assets/config/default_config.json), read fresh.
std::shared_ptr<SharedAppConfig> ShippedConfiguration();

}  // namespace yolkrise::testing
