#include "services/online/backend/lanternhub_api_manager_component.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/days_of_playing_manager.hpp"
#include "core/facades/lanternhub_service.hpp"
#include "core/facades/location_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/codec/md5.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/object/ref.hpp"
#include "engine/platform/device_locale.hpp"
#include "engine/text/ascii_case.hpp"
#include "engine/text/secret_tail.hpp"
#include "engine/time/time_zone.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "services/online/backend/backend_settings.hpp"

namespace yolkrise {

namespace {

using Json = nlohmann::ordered_json;
using vantrel::runtime::LogUtility;

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A deployment's key: 32 lower-case hexadecimal digits.
bool IsRegistrationKey(std::string_view key) {
  return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string AsciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json UserPropertiesObject(const LanternhubUserProperties& p) {
  return Json{{"CoinCountBucket", p.CoinCountBucket},
              {"DaysOfPlayingDimension", p.DaysOfPlayingDimension},
              {"FlightDimension", p.FlightDimension},
              {"LastEventGamePlayed", p.LastEventGamePlayed},
              {"Last_DidOptInRemindMe", p.Last_DidOptInRemindMe}};
}

}  // namespace

std::string LanternhubDeviceToken::Get() { return vantrel::SettingsStoreUtility::GetString(kSettingsKey, ""); }

void LanternhubDeviceToken::Set(std::string_view token) { vantrel::SettingsStoreUtility::SetString(kSettingsKey, token); }

LanternhubUserProperties LanternhubUserProperties::Current() {
  LanternhubUserProperties properties;
  properties.CoinCountBucket = std::string(CoinUtility::CurrentCoinCountBucket().value_or(""));
  properties.DaysOfPlayingDimension = std::to_string(vantrel::analytics::DaysOfPlayingManager::DaysOfPlaying());
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  properties.FlightDimension = std::to_string(config ? config->FlightVersion : 0);
  properties.LastEventGamePlayed = SaveFileAccessor::LastEventPlayedID();
  if (!LiveEventService::CurrentEventID())
    if (const auto upcoming = LiveEventService::UpcomingEventID())
      properties.Last_DidOptInRemindMe = LiveEventService::HasOptedInRemindMeForEventID(*upcoming) ? "True" : "False";
  return properties;
}

std::string LanternhubRegisterData::UserPropertiesJson(const LanternhubUserProperties& properties) {
  return Dump(UserPropertiesObject(properties));
}

std::string LanternhubRegisterData::ToJson() const {
  return Dump(Json{{"platform", platform},
                   {"companyFirebaseProjectId", companyFirebaseProjectId},
                   {"deviceToken", deviceToken},
                   {"packageName", packageName},
                   {"locale", locale},
                   {"appVersion", appVersion},
                   {"timeZone", timeZone},
                   {"userProperties", UserPropertiesObject(userProperties)},
                   {"country", country},
                   {"hash", hash}});
}

std::string LanternhubRegisterData::RegisterHashString(const LanternhubRegisterData& d, std::string_view registrationKey) {
  std::string text = d.appVersion + d.companyFirebaseProjectId + d.country + d.deviceToken + d.locale + d.packageName +
                     d.platform + d.timeZone + UserPropertiesJson(d.userProperties);
  text += registrationKey;
  return engine::Md5Hex(text);
}

std::string LanternhubAPIManagerComponent::LocaleName(std::string_view languageCode) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kNames{{
      {"af", "Afrikaans"},  {"ar", "Arabic"},     {"bg", "Bulgarian"}, {"ca", "Catalan"},  {"cs", "Czech"},
      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},  {"es", "Spanish"},
      {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},    {"hu", "Hungarian"}, {"id", "Indonesian"},
      {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},    {"nl", "Dutch"},    {"no", "Norwegian"},
      {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},  {"sv", "Swedish"},
      {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
  }};
  const std::string code = engine::text::AsciiLower(languageCode.substr(0, 2));
  for (const auto& [key, name] : kNames)
    if (key == code) return std::string(name);
  return "Unknown";
}

LanternhubRegisterData LanternhubAPIManagerComponent::BuildRegisterData(const std::string& token) {
  LanternhubRegisterData data;
  data.deviceToken = token;
  data.packageName = vantrel::AppInfo::AppName();
  data.locale = LocaleName(engine::DeviceLocale::Current().language);
  data.appVersion = vantrel::AppInfo::Version();
  data.timeZone = engine::DeviceTimeZone::IanaName();
  data.userProperties = LanternhubUserProperties::Current();
  data.country = AsciiUpper(vantrel::online::LocationFeature::CurrentLocation());
  return data;
}

engine::Routine LanternhubAPIManagerComponent::InitialiseComponent() {
  engine::Ref<LanternhubAPIManagerComponent> self(this);
  vantrel::online::LanternhubService::Install([self] {
    if (LanternhubAPIManagerComponent* manager = self.Get()) manager->RegisterDeviceToken();
  });
  co_return;
}

void LanternhubAPIManagerComponent::OnDestroy() { vantrel::online::LanternhubService::Install({}); }

void LanternhubAPIManagerComponent::RegisterDeviceToken() {
  const std::string token = LanternhubDeviceToken::Get();
  if (IsBlank(token)) return;
  const vantrel::BackendSettings::Endpoint endpoint = vantrel::BackendSettings::Resolve(kEndpointName);
  const std::string key = endpoint.SigningKey.value_or("");
  if (!IsRegistrationKey(key) || endpoint.RootUrl.value_or("").empty()) {
    // A run without a deployment is normal (the backend settings say so themselves); a
    // deployment without this endpoint's host or key is not. Said once, never with the key.
    if (!m_reportedUnset && vantrel::BackendSettings::Available())
      LogUtility::Warning("Device token: the \"{0}\" endpoint has no host or no 32-digit signing key in the deployment "
                          "settings; the token is not registered",
                          kEndpointName);
    m_reportedUnset = true;
    return;
  }
  LanternhubRegisterData data = BuildRegisterData(token);
  data.hash = LanternhubRegisterData::RegisterHashString(data, key);
  Send({data.ToJson(), token});
}

void LanternhubAPIManagerComponent::Send(Registration registration) {
  if (m_sending) {
    m_waiting = std::move(registration);
    return;
  }
  engine::World* world = engine::World::TryCurrent();
  engine::WebRequestSystem* web = world ? world->GetSystem<engine::WebRequestSystem>() : nullptr;
  if (!web) {
    LogUtility::Verbose("Error while sending: no web requests in this world");
    return;
  }
  const vantrel::BackendSettings::Endpoint endpoint = vantrel::BackendSettings::Resolve(kEndpointName);
  std::string path(endpoint.ServicePath.value_or(std::string(kPath)));
  if (!path.starts_with('/')) path.insert(path.begin(), '/');
  const std::string url = endpoint.Scheme.value_or("https") + "://" + endpoint.RootUrl.value_or("") + path;
  m_sending = true;
  m_sentToken = registration.token;
  engine::Ref<LanternhubAPIManagerComponent> self(this);
  web->Send(engine::WebRequest::PostBody(url, std::move(registration.body), "application/json", kTimeoutSeconds),
            [self](const engine::WebResponse& response) {
              if (LanternhubAPIManagerComponent* manager = self.Get()) manager->Answered(response.body, response.error);
            });
}

void LanternhubAPIManagerComponent::Answered(const std::string& reply, const std::string& error) {
  // The reply is the backend's text: should it echo the token, the log still shows its tail only.
  const auto masked = [this](std::string text) {
    if (m_sentToken.empty()) return text;
    for (std::size_t at = text.find(m_sentToken); at != std::string::npos; at = text.find(m_sentToken, at))
      text.replace(at, m_sentToken.size(), engine::SecretTail(m_sentToken));
    return text;
  };
  if (!error.empty())
    LogUtility::Verbose("Error while sending: {0}", masked(error));
  else
    LogUtility::Verbose("Recieved: {0}", masked(reply));
  m_sending = false;
  m_sentToken.clear();
  if (!m_waiting) return;
  Registration next = std::move(*m_waiting);
  m_waiting.reset();
  Send(std::move(next));
}

}  // namespace yolkrise
