#pragma once

#include <cstdint>

namespace vantrel::ads {

/// The advert formats of the advert layer.
enum class AdFormat : std::int32_t {
  RewardedVideo = 0,
  Interstitial = 1,
  Banner = 2,
  Offerwall = 3,
};

}  // namespace vantrel::ads
