#include "services/online/credits/redeem_credits_manager.hpp"

#include <string_view>

#include "core/device/device_unique_identifier.hpp"
#include "core/logging/tag_log_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/routine/routine.hpp"
#include "services/online/credits/credits_info.hpp"
#include "services/online/credits/credits_received_message.hpp"

namespace vantrel::redeem_credits {

namespace {

constexpr std::string_view kTag = "RedeemCredits";

engine::Routine RequestAtEndOfFrame(RedeemCreditsManager& manager, bool& ready) {
  co_await engine::WaitForEndOfFrame{};
  manager.CreditsService().SetQueryItem("appName", RedeemCreditsManager::kApplicationName);
  manager.CreditsService().SetQueryItem("uid", device::DeviceUniqueIdentifier::Get());
  ready = true;
  manager.Request();
}

// The host without a port; an IPv6 literal keeps its brackets.
std::string_view HostOf(std::string_view root) {
  root = root.substr(0, root.find('/'));
  if (root.starts_with('[')) return root.substr(0, root.find(']') + 1);
  return root.substr(0, root.find(':'));
}

}  // namespace

bool RedeemCreditsManager::IsAllowedEndpoint(const ServiceConfig& config) {
  // A host with user information or a query in it ("localhost:80@elsewhere") would send the
  // request somewhere other than it reads.
  if (config.RootUrl.find_first_of("@?#\\ \t\r\n") != std::string::npos) return false;
  if (config.Scheme == "https") return true;
  const std::string_view host = HostOf(config.RootUrl);
  return config.Scheme == "http" && (host == "127.0.0.1" || host == "localhost" || host == "[::1]");
}

void RedeemCreditsManager::Start() { StartRoutine(RequestAtEndOfFrame(*this, m_isReady)); }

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
