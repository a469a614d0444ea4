/*
 * Builds providers by looking up a configured class name in a table of maker functions. A match is
 * made with the shared SDK initialiser, then filled from the configuration, and the caller
 * receives ownership.
 */
#include "services/monetisation/ads/ad_provider_factory.hpp"

#include <algorithm>

#include "core/logging/log_utility.hpp"
#include "services/monetisation/ads/mopub_ad_providers.hpp"

namespace vantrel::ads {

namespace {

template <class T>
AdProviderFactory::Entry EntryOf() {
  return {T::kClassName, [](AdSdkInitializer& sdk) -> std::unique_ptr<AdProvider> { return std::make_unique<T>(sdk); }};
}

}  // namespace

AdProviderFactory::AdProviderFactory()
    : m_entries({EntryOf<MoPubRewardedAdProvider>(), EntryOf<MoPubInterstitialAdProvider>(),
                 EntryOf<MoPubBannerAdProvider>()}) {}

std::unique_ptr<AdProvider> AdProviderFactory::CreateAdProvider(const VantadsProviderConfig& configuration,
                                                                AdSdkInitializer& sdk) const {
  // An empty name or an excluded provider is an expected case and gives none silently, while an
  // unknown name below is logged.
  if (configuration.ClassName.empty() || !configuration.ShouldInclude()) return nullptr;
  // The first match wins, so an entry added later under an existing name doesn't replace the
  // earlier one.
  const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const Entry& e) { return e.className == configuration.ClassName; });
  if (entry == m_entries.end()) {
    runtime::LogUtility::Error("Unknown ad provider class \"{0}\" for {1}; no provider", configuration.ClassName,
                               configuration.Identifier);
    return nullptr;
  }
  std::unique_ptr<AdProvider> provider = entry->make(sdk);
  provider->Initialise(configuration);
  return provider;
}

}  // namespace vantrel::ads
