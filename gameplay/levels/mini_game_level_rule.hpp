#pragma once

#include <cstdint>

namespace yolkrise {

/// Every fifth level of the classic numbering is a mini-game level.
constexpr std::int32_t kMiniGameLevelInterval = 5;

constexpr bool IsMiniGameLevel(std::int32_t level) { return level % kMiniGameLevelInterval == 0; }

}  // namespace yolkrise
