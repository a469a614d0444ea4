#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// A service that holds the player's consent to tracking (the advert SDK's initialiser).
class IConsentAware {
 public:
  virtual ~IConsentAware() = default;
  virtual void RevokeConsent() = 0;
};

/// The player's consent to advertising tracking, as the online services keep it.
class UserConsentManager {
 public:
  /// The settings flag of a permanent opt-out, read when the advert SDK starts.
  static constexpr std::string_view kPermanentlyOptedOutKey = "permanentlyOptedOut";

  static void RegisterConsentAware(IConsentAware* service);
  static void UnregisterConsentAware(IConsentAware* service);

  /// The countries whose players are asked for consent, from a comma-separated text.
  static void UpdateAcceptedCountryCodes(std::string_view text);
  static const std::vector<std::string>& AcceptedCountryCodes() { return s_acceptedCountryCodes; }

  static bool IsPermanentlyOptedOut();
  /// Withdraws the consent from every consent-aware service and keeps the opt-out for good:
  /// the flag is stored and the settings store saved at once.
  static void PermanentlyOptOutUser();

  static void Reset() {
    s_services.clear();
    s_acceptedCountryCodes.clear();
  }

 private:
  static inline std::vector<IConsentAware*> s_services;
  static inline std::vector<std::string> s_acceptedCountryCodes;
};

}  // namespace vantrel
