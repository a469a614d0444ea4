#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// What the advert events report of the provider that served (or failed) an advert: the
/// advert layer fills it from its provider. Times that were never measured are -1.
struct AdProviderInfo {
  std::string Name;
  double EventValue = 0.0;
  std::int32_t Priority = 0;
  float FillTimeElapsed = -1.0f;
  float WaitTimeElapsed = -1.0f;
};

}  // namespace yolkrise
