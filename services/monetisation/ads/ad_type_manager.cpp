/*
 * Keeps the providers of one format and answers which can show an advert. Registration owns them,
 * sorting builds a second list of plain pointers, and updates reach the reload timers only while
 * loading is on.
 */
#include "services/monetisation/ads/ad_type_manager.hpp"

#include <algorithm>

namespace vantrel::ads {

void AdTypeManager::RegisterAdProvider(std::unique_ptr<AdProvider> provider) {
  if (!provider) return;
  // Checked before Setup, so a duplicate is destroyed without ever being set up.
  const bool known = std::any_of(m_providers.begin(), m_providers.end(),
                                 [&](const auto& p) { return p->Identifier == provider->Identifier; });
  if (known) return;
  provider->Setup();
  m_providers.push_back(std::move(provider));
}

void AdTypeManager::SortAdProviders() {
  // The list is rebuilt from scratch; a provider registered afterwards is missing from it until
  // the next sort. The pointers survive growth of the owning vector, which moves only the
  // unique_ptrs.
  m_sorted.clear();
  for (const auto& provider : m_providers) m_sorted.push_back(provider.get());
  std::stable_sort(m_sorted.begin(), m_sorted.end(),
                   [](const AdProvider* a, const AdProvider* b) { return a->Priority < b->Priority; });
}

bool PreloadedAdManager::IsAdAvailable() const {
  return std::any_of(Providers().begin(), Providers().end(), [](const auto& p) { return p->IsReady(); });
}

void PreloadedAdManager::StopLoadingAds() {
  m_isLoading = false;
  // The position in the schedule stays: a provider that had reached the 32-second delay waits the
  // full 32 seconds after loading restarts, unless a reload is forced.
  for (const auto& provider : Providers()) provider->AdReloadHandler.ResetTimeElapsed();
}

void PreloadedAdManager::Update(float deltaTime) {
  if (!m_isLoading) return;
  for (const auto& provider : Providers()) provider->UpdateWithDeltaTime(deltaTime);
}

AdProvider* PreloadedAdManager::GetAvailableAd() const {
  for (AdProvider* provider : SortedProviders())
    if (provider->IsReady()) return provider;
  return nullptr;
}

bool PreloadedAdManager::IsAdForPlacementReady(std::int32_t priority, int mode) const {
  return std::any_of(Providers().begin(), Providers().end(), [&](const auto& p) {
    // Lower numbers are better: for priority 2, this mode accepts 1 and 2 but not 3.
    const bool inRange = mode == kThisPriorityOrBetter ? p->Priority <= priority : p->Priority == priority;
    return inRange && p->IsReady();
  });
}

void PreloadedAdManager::Pause() {
  for (const auto& provider : Providers()) provider->Pause();
}

void PreloadedAdManager::Resume() {
  for (const auto& provider : Providers()) provider->Resume();
}

}  // namespace vantrel::ads
