#pragma once

#include <optional>
#include <string>

#include "engine/ads/ad_sdk.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"

namespace vantrel::ads {

/// Starts the ad-mediation SDK once, on the first provider's request, with that provider's
/// ad unit and the mediated networks, and passes the player's consent on once the SDK is
/// ready. A consent request made before then is kept, the last one winning, and applied
/// when the SDK reports ready; without one, a stored permanent opt-out revokes, and
/// otherwise consent stays undecided: nothing is granted unasked. It owns the SDK; the ad
/// layer feature owns it, so both go with the feature list. It hears the consent manager's
/// answers for as long as it lives.
class AdSdkInitializer final : public IConsentAware {
 public:
  static constexpr const char* kPermanentlyOptedOutKey = "permanentlyOptedOut";

  AdSdkInitializer();
  ~AdSdkInitializer() override;
  AdSdkInitializer(const AdSdkInitializer&) = delete;
  AdSdkInitializer& operator=(const AdSdkInitializer&) = delete;

  engine::ads::AdSdk& Sdk() { return m_sdk; }

  /// Only the first call of the feature's life asks the SDK to initialise.
  void InitializeSDKWithAdUnit(const std::string& adUnitId);
  void GrantConsent();
  void RevokeConsent();
  void UpdateUserDidProvideConsent(bool consents) override { consents ? GrantConsent() : RevokeConsent(); }

  bool ConsentGranted() const { return m_consentGranted; }
  bool ConsentRevoked() const { return m_consentRevoked; }
  bool InitialisationRequested() const { return m_initialisationRequested; }
  bool IsSdkInitialised() const { return m_isSdkInitialised; }

 private:
  void OnSDKInitialized(const std::string& adUnitId);
  void TellGrant();
  void TellRevoke();

  engine::ads::AdSdk m_sdk;
  bool m_consentGranted = false;
  bool m_consentRevoked = false;
  bool m_initialisationRequested = false;
  bool m_isSdkInitialised = false;
  std::optional<bool> m_earlyConsent;  // the last request before the SDK was ready: true grants
};

}  // namespace vantrel::ads
