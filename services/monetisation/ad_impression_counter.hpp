#pragma once

#include <cstdint>

#include "core/save/ad_impression_data.hpp"

namespace yolkrise {

/// Adds one to a counter of the save file's advert and purchase counters and saves it
/// (main and backup). The counter stops at the largest 32-bit value instead of wrapping.
void CountInSaveFile(std::int32_t AdImpressionData::*counter);

}  // namespace yolkrise
