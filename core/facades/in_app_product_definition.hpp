#pragma once

#include <string>

namespace vantrel::billing {

/// A read-only definition of an in-app product, made by the purchase layer from the product's
/// configuration.
struct InAppProductDefinition {
  std::string ProductId;
  bool RemoveAds = false;
};

}  // namespace vantrel::billing
