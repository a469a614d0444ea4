/*
 * Builds the entries that describe the mediated advertising networks to the SDK. Load reads the
 * keys from the shipped JSON file, and All passes them to one small builder per network and
 * collects the results. Nothing is cached here: each call to Load reads the file again.
 */
#include "services/monetisation/ads/mediated_network_settings.hpp"

#include "core/logging/log_utility.hpp"
#include "core/storage/json_file_reader.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel::ads {

AdNetworkKeys AdNetworkKeys::Load() {
  const auto file = engine::Paths::StreamingAssetsPath() / kFileName;
  // Just JsonReadError is turned into empty keys; other exceptions reach the caller. The warning
  // carries the file's path and none of its contents.
  try {
    return runtime::JsonFileReader::Deserialize<AdNetworkKeys>(file.string());
  } catch (const runtime::JsonReadError& e) {
    runtime::LogUtility::Warning("The advertising networks' settings are unreadable ({0}); they go without keys",
                                 file.string());
    return {};
  }
}

using engine::ads::MediatedNetwork;

MediatedNetwork MediatedNetworkSettings::AdMob() { return {"AdMob", {}, {}}; }
MediatedNetwork MediatedNetworkSettings::AppLovin(const AdNetworkKeys& k) {
  return {"AppLovin", {}, {{"sdkKey", k.AppLovinSdkKey}}};
}
MediatedNetwork MediatedNetworkSettings::IronSource(const AdNetworkKeys& k) {
  return {"ironSource", {}, {{"applicationKey", k.IronSourceApplicationKey}}};
}
// The networks spell their setting differently (app_id here, appId for Vungle, appID for Fyber),
// so the names must not be made uniform.
MediatedNetwork MediatedNetworkSettings::Pangle(const AdNetworkKeys& k) { return {"Pangle", {}, {{"app_id", k.PangleAppId}}}; }
MediatedNetwork MediatedNetworkSettings::EngineAds() { return {"EngineAds", {}, {}}; }
MediatedNetwork MediatedNetworkSettings::Vungle(const AdNetworkKeys& k) { return {"Vungle", {}, {{"appId", k.VungleAppId}}}; }
MediatedNetwork MediatedNetworkSettings::Facebook() { return {"Facebook", {}, {}}; }
MediatedNetwork MediatedNetworkSettings::Fyber(const AdNetworkKeys& k) {
  return {"Fyber", "FyberAdapterConfiguration", {{"appID", k.FyberAppId}}};
}
MediatedNetwork MediatedNetworkSettings::Mintegral(const AdNetworkKeys& k) {
  return {"Mintegral", "MintegralAdapterConfiguration", {{"appID", k.MintegralAppId}, {"appKey", k.MintegralAppKey}}};
}

std::vector<MediatedNetwork> MediatedNetworkSettings::All(const AdNetworkKeys& keys) {
  // A network whose key is empty still gets its entry, with an empty value.
  return {AdMob(), AppLovin(keys), IronSource(keys), Pangle(keys), EngineAds(), Vungle(keys), Facebook(), Fyber(keys),
          Mintegral(keys)};
}

}  // namespace vantrel::ads
