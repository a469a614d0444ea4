// Feeds arbitrary texts of the ad SDK's callbacks to the advert events of the analytics: the
// first eight bytes are an impression's revenue, then the network's name and a load or show
// error, split at the first new line. Whatever they hold: the events carry the name and the
// error as given, and a revenue that is finite and not negative (an SDK's NaN or negative
// revenue would otherwise reach every report summed from the events).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/fuzz_input.hpp"
#include "services/monetisation/analytics/ad_provider_info.hpp"
#include "services/monetisation/analytics/analytics_event_factory.hpp"

namespace {

using Event = yolkrise::AnalyticsEventFactory::AnalyticsEvent;

bool HasText(const Event& event, std::string_view key, std::string_view expected) {
  const auto* value = event.EventData.Find(key);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text && *text == expected;
}

bool HasSoundValue(const Event& event) {
  const auto* value = event.EventData.Find("value");
  const auto* number = value ? std::get_if<double>(value) : nullptr;
  return number && std::isfinite(*number) && *number >= 0.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = yolkrise::fuzz::InputText(data, size);
  double revenue = 0.0;
  if (text.size() < sizeof revenue) return 0;
  std::memcpy(&revenue, text.data(), sizeof revenue);
  text.remove_prefix(sizeof revenue);
  const std::size_t split = text.find('\n');
  const std::string network(text.substr(0, split));
  const std::string error(split == std::string_view::npos ? std::string_view() : text.substr(split + 1));

  using Factory = yolkrise::AnalyticsEventFactory;
  const yolkrise::AdProviderInfo provider{network, revenue, 1};
  const Event impressions[] = {
      Factory::CreateRewardedAdImpressionEvent(network, revenue, "game_complete", &provider, "piece"),
      Factory::CreateInterstitialAdImpressionEvent(network, revenue, std::nullopt, nullptr),
      Factory::CreateBannerAdImpressionEvent(network, revenue, "banner", 2)};
  for (const Event& event : impressions)
    if (!HasText(event, "network", network) || !HasSoundValue(event)) std::abort();
  const Event failures[] = {
      Factory::CreateRewardedVideoEvent(provider, Factory::AdEventState::Fail, "revive", error, std::nullopt),
      Factory::CreateInterstitialAdEvent(provider, Factory::AdEventState::Fail, std::nullopt, error),
      Factory::CreateBannerAdEvent(provider, Factory::AdEventState::Fail, std::nullopt, error)};
  for (const Event& event : failures)
    if (!HasText(event, "error_string", error) || !HasSoundValue(event)) std::abort();
  return 0;
}
