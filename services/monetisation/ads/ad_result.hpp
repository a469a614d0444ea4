#pragma once

#include <functional>
#include <string>

namespace vantrel::ads {

class AdProvider;

/// What an advert callback is told: the provider (may be none) and a text (may be empty).
struct AdResult {
  AdProvider* Provider = nullptr;
  std::string Info;
};

/// A callback of a load or a show.
using AdResultCallback = std::function<void(const AdResult&)>;
/// A paid impression: the network's name, the revenue value and the provider.
using AdImpressionCallback = std::function<void(const std::string& network, double revenue, AdProvider* provider)>;

}  // namespace vantrel::ads
