#pragma once

#include "core/features/feature_types.hpp"

namespace yolkrise::app {

/// Every feature class the game ships, by the names the start scene's data uses.
const vantrel::features::FeatureTypes& GameFeatureTypes();

}  // namespace yolkrise::app
