#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/statics/static_reset.hpp"

namespace vantrel {

/// A service that takes the player's consent answer where consent rules apply (the advert
/// SDK, the analytics networks): it registers with `UserConsentManager` when it starts.
class IConsentAware {
 public:
  virtual ~IConsentAware() = default;
  /// True: the player consents to tracking.
  virtual void UpdateUserDidProvideConsent(bool consents) = 0;
};

/// The player's consent to tracking: the countries where consent rules apply, the answer, a
/// permanent opt-out that outlives the run, and the registered services that hear the
/// effective answer. Main thread.
///
/// The rules apply where the player's country (`LocationFeature::CurrentLocation`) is one of
/// the listed codes, compared ignoring ASCII case (the shipped list is upper case, the
/// location lower case), where the list holds "all", or once the player has opted out for
/// good. Elsewhere nobody is told anything.
class UserConsentManager {
 public:
  /// The settings flag of a permanent opt-out; never cleared.
  static constexpr std::string_view kPermanentlyOptedOutKey = "permanentlyOptedOut";

  /// Adds a service once (a second registration is ignored); it hears the next update.
  static void AddGDPRCompliantProvider(IConsentAware* provider);
  static void RemoveGDPRCompliantProvider(IConsentAware* provider);
  static const std::vector<IConsentAware*>& Providers() { return s_providers; }

  /// The countries of the consent rules, from a comma-separated text; replaces the list.
  /// Empty pieces name no country and are left out.
  static void UpdateAcceptedCountryCodes(std::string_view text);
  /// None before the first `UpdateAcceptedCountryCodes`.
  static const std::optional<std::vector<std::string>>& AcceptedCountryCodes() { return s_acceptedCountryCodes; }

  /// Takes the player's answer: the opted-out flag becomes (opted out for good or refused),
  /// and where the rules apply every provider, in registration order, hears (consents and
  /// not opted out for good). Without a country list, or with an empty one, an error line is
  /// written and nobody is told.
  static void UpdateUserProvidedConsent(bool consents);
  /// Whether the rules apply now (see the class).
  static bool RulesApply();
  static bool GetUserOptedOutStatus() { return s_optedOut; }

  static bool IsPermanentlyOptedOut();
  /// Opts the player out for good: the flag is stored (and the settings store saved) first,
  /// so the refusal then reaches every provider at once, in every country.
  static void PermanentlyOptOutUser();

  /// How the configuration's consent value reads: a decimal whole number other than 0 is
  /// consent; 0, an empty text or anything else is refusal (never opted in unasked).
  static bool ReadConsentValue(std::string_view text);

  static void Reset() {
    s_providers.clear();
    s_acceptedCountryCodes.reset();
    s_optedOut = false;
  }

 private:
  static void TellProviders(bool consents);

  static inline std::vector<IConsentAware*> s_providers;
  static inline std::optional<std::vector<std::string>> s_acceptedCountryCodes;
  static inline bool s_optedOut = false;
  // The consent a test gave goes with the test.
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace vantrel
