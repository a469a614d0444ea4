#include "services/online/credits/redeem_credits_manager.hpp"

#include <string_view>

#include "core/facades/app_info.hpp"
#include "core/facades/device_info.hpp"
#include "engine/net/web_request.hpp"
#include "services/online/backend/backend_settings.hpp"
#include "core/logging/tag_log_utility.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "engine/log/log.hpp"
#include "engine/routine/routine.hpp"
#include "services/online/credits/credits_info.hpp"
#include "services/online/credits/credits_received_message.hpp"

namespace vantrel::redeem_credits {

namespace {

constexpr std::string_view kTag = "RedeemCredits";

engine::Routine RequestAtEndOfFrame(RedeemCreditsManager& manager, bool& ready) {
  co_await engine::WaitForEndOfFrame{};
  // A credit answered while the start-up still runs would be marked as applied before the
  // wallet (or the skins) could take it: its coins would be lost for good.
  co_await engine::WaitUntil{[] { return !vantrel::runtime::GameManagerFacade::IsStartingUp(); }};
  // The application identity of the start-up; until it has run (tests), the same values
  // straight from their sources.
  const std::string appName = AppInfo::AppName();
  manager.CreditsService().SetQueryItem("appName",
                                        appName.empty() ? std::string(RedeemCreditsManager::kApplicationName) : appName);
  std::string udid = AppInfo::Udid();
  if (udid.empty()) {
    try {
      udid = yolkrise::DeviceIdentity::UniqueIdentifier();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Credits: the device identifier could not be read: ") + e.what());
    }
  }
  manager.CreditsService().SetQueryItem("uid", udid);
  ready = true;
  manager.Request();
}

}  // namespace

bool RedeemCreditsManager::IsAllowedEndpoint(const ServiceConfig& config) {
  // A host with a query in it would send the request somewhere other than it reads; the
  // rest (https, or http to this machine) is the engine's rule for every request.
  if (config.RootUrl.find_first_of("?#/") != std::string::npos) return false;
  return engine::IsAllowedWebUrl(config.ToString());
}

void RedeemCreditsManager::Start() {
  BackendSettings::Apply("Credits", m_service);
  StartRoutine(RequestAtEndOfFrame(*this, m_isReady));
}

void RedeemCreditsManager::OnApplicationPause(bool paused) {
  if (!paused && m_isReady) Request();
}

void RedeemCreditsManager::Request() {
  if (!m_isReady) return;
  if (m_service.Config.RootUrl.empty()) {
    LogUtility::Verbose(kTag, "No credits endpoint is set; nothing asked.");
    return;
  }
  if (!IsAllowedEndpoint(m_service.Config)) {
    engine::Log::Warning("Credits request refused: the endpoint must be https: " + m_service.Config.ToString());
    return;
  }
  LogUtility::Verbose(kTag, "Request for credits...");
  m_service.Execute([this](Service&, int, const std::string&, const std::string& text,
                           const std::optional<networking::RequestError>& error, const std::any&) {
    HandleReply(text, error);
  });
}

void RedeemCreditsManager::HandleReply(const std::string& text, const std::optional<networking::RequestError>& error) {
  if (error && error->isNetworkError) {
    engine::Log::Warning("Credits request failed: " + error->ToString());
    return;
  }
  const auto reply = ReadClaimableCredits(text);
  if (!reply) {
    if (error) engine::Log::Warning("Credits request failed: " + error->ToString());
    return;
  }
  if (reply->error) {
    engine::Log::Warning("Redeem failed: " + reply->error->message);
    return;
  }
  if (reply->result.empty()) return;
  LogUtility::Verbose(kTag, "Redeem complete: " + std::to_string(reply->result.size()));
  CreditsReceivedMessage::NotifyObservers(reply->result);
}

}  // namespace vantrel::redeem_credits
