#pragma once

#include <string>
#include <vector>

#include "engine/ads/ad_sdk.hpp"

namespace vantrel::ads {

/// The build's identifiers and keys of the mediated advertising networks, read from the
/// build settings file "config/ad_networks.json" of the shipped assets. They are never
/// written to the log.
struct AdNetworkKeys {
  static constexpr const char* kFileName = "config/ad_networks.json";

  std::string AppLovinSdkKey;
  std::string IronSourceApplicationKey;
  std::string PangleAppId;
  std::string VungleAppId;
  std::string FyberAppId;
  std::string MintegralAppId;
  std::string MintegralAppKey;

  /// The shipped file; empty keys (and one log line naming the file) when it is unreadable.
  static AdNetworkKeys Load();
};

template <class V>
void Fields(V& v, AdNetworkKeys& k) {
  v("AppLovinSdkKey", k.AppLovinSdkKey);
  v("IronSourceApplicationKey", k.IronSourceApplicationKey);
  v("PangleAppId", k.PangleAppId);
  v("VungleAppId", k.VungleAppId);
  v("FyberAppId", k.FyberAppId);
  v("MintegralAppId", k.MintegralAppId);
  v("MintegralAppKey", k.MintegralAppKey);
}

/// The entries of the mediated networks handed to the SDK, each built fresh, in the SDK's order.
class MediatedNetworkSettings {
 public:
  static engine::ads::MediatedNetwork AdMob();
  static engine::ads::MediatedNetwork AppLovin(const AdNetworkKeys& keys);
  static engine::ads::MediatedNetwork IronSource(const AdNetworkKeys& keys);
  static engine::ads::MediatedNetwork Pangle(const AdNetworkKeys& keys);
  static engine::ads::MediatedNetwork EngineAds();
  static engine::ads::MediatedNetwork Vungle(const AdNetworkKeys& keys);
  static engine::ads::MediatedNetwork Facebook();
  static engine::ads::MediatedNetwork Fyber(const AdNetworkKeys& keys);
  static engine::ads::MediatedNetwork Mintegral(const AdNetworkKeys& keys);
  /// All nine.
  static std::vector<engine::ads::MediatedNetwork> All(const AdNetworkKeys& keys);
};

}  // namespace vantrel::ads
