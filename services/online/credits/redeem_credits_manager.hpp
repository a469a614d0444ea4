#pragma once

#include <optional>
#include <string>

#include "core/facades/app_info.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "services/online/backend/service.hpp"

namespace vantrel::redeem_credits {

/// Asks the backend for the player's claimable credits once start-up is through and at every
/// return to the foreground, and sends what comes back as a `CreditsReceivedMessage`.
/// Credits mint coins, so the endpoint must be https; plain http only reaches this machine
/// (tests). The host comes from the scene data when it names one, else from the
/// deployment settings; with no host set nothing is asked.
class RedeemCreditsManager : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("RedeemCreditsManager")
 public:
  static constexpr std::string_view kApplicationName = AppInfo::kBackendApplicationName;

  bool IsReady() const { return m_isReady; }
  Service& CreditsService() { return m_service; }
  /// Sends a request (while ready); nothing when the endpoint is refused.
  void Request();

  /// An endpoint a request may go to: https, or http to this machine.
  static bool IsAllowedEndpoint(const ServiceConfig& config);

  template <class V>
  friend void Fields(V& v, RedeemCreditsManager& c) {
    v("Service", c.m_service);
  }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void HandleReply(const std::string& text, const std::optional<networking::RequestError>& error);

  Service m_service;
  bool m_isReady = false;
};

}  // namespace vantrel::redeem_credits
