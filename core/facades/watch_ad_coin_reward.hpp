#pragma once

#include <cstdint>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// The coins one rewarded video gives on the title and level-end screens, which show it in
/// their watch-ad texts. One shared value, so a screen and the game flow never disagree.
struct WatchAdCoinReward {
  static constexpr std::int32_t kDefault = 100;
  static inline vantrel::runtime::StaticSlot<std::int32_t> Coins{kDefault};
};

}  // namespace yolkrise
