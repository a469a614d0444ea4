#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/monetisation/ads/ad_provider.hpp"
#include "services/monetisation/ads/ad_sdk_initializer.hpp"
#include "services/monetisation/ads/vantads_provider_config.hpp"

namespace vantrel::ads {

/// Turns a provider configuration into a provider. The class name comes from the remote
/// configuration, so it is looked up in a closed table of the provider classes the game
/// ships (tests may add theirs): an unknown name gives no provider and a log line.
class AdProviderFactory {
 public:
  using Make = std::function<std::unique_ptr<AdProvider>(AdSdkInitializer& sdk)>;
  struct Entry {
    std::string className;
    Make make;
  };

  /// The three providers over the mediation SDK.
  AdProviderFactory();
  explicit AdProviderFactory(std::vector<Entry> entries) : m_entries(std::move(entries)) {}
  /// Adds a class to the table.
  void Add(Entry entry) { m_entries.push_back(std::move(entry)); }

  /// None for an empty class name, a provider that should not be included here, or a class
  /// name the table lacks; else a new provider set to the configuration (not yet set up).
  std::unique_ptr<AdProvider> CreateAdProvider(const VantadsProviderConfig& configuration, AdSdkInitializer& sdk) const;

 private:
  std::vector<Entry> m_entries;
};

}  // namespace vantrel::ads
