/*
 * Starts the SDK once and holds back consent until it reports ready. From then on, grants and
 * revocations go straight through, and the two flags record which was last told so that a repeated
 * answer isn't sent again.
 */
#include "services/monetisation/ads/ad_sdk_initializer.hpp"

#include "core/settings/settings_store_utility.hpp"
#include "services/monetisation/ads/mediated_network_settings.hpp"

namespace vantrel::ads {

AdSdkInitializer::AdSdkInitializer() {
  m_sdk.SubscribeInitialized([this](const std::string& adUnitId) { OnSDKInitialized(adUnitId); });
  UserConsentManager::AddGDPRCompliantProvider(this);
}

AdSdkInitializer::~AdSdkInitializer() { UserConsentManager::RemoveGDPRCompliantProvider(this); }

void AdSdkInitializer::InitializeSDKWithAdUnit(const std::string& adUnitId) {
  if (m_initialisationRequested) return;
  // Set before the call, so a request arriving during Initialize is already ignored.
  m_initialisationRequested = true;
  m_sdk.Initialize({adUnitId, MediatedNetworkSettings::All(AdNetworkKeys::Load())});
}

void AdSdkInitializer::GrantConsent() {
  if (!m_isSdkInitialised) {
    m_earlyConsent = true;
    return;
  }
  TellGrant();
}

void AdSdkInitializer::RevokeConsent() {
  if (!m_isSdkInitialised) {
    m_earlyConsent = false;
    return;
  }
  TellRevoke();
}

void AdSdkInitializer::TellGrant() {
  if (!m_consentGranted) m_sdk.GrantConsent();
  m_consentGranted = true;
  m_consentRevoked = false;
}

void AdSdkInitializer::TellRevoke() {
  // Revoking twice in a row reaches the SDK once; a grant in between clears the flag, so the next
  // revocation is sent.
  if (!m_consentRevoked) m_sdk.RevokeConsent();
  m_consentGranted = false;
  m_consentRevoked = true;
}

void AdSdkInitializer::OnSDKInitialized(const std::string&) {
  m_isSdkInitialised = true;
  // An answer given this session outranks the stored opt-out, which is read only when no early
  // answer was kept.
  if (m_earlyConsent) {
    *m_earlyConsent ? TellGrant() : TellRevoke();
    m_earlyConsent.reset();
  } else if (SettingsStoreUtility::GetBool(kPermanentlyOptedOutKey, false)) {
    TellRevoke();
  }
}

}  // namespace vantrel::ads
