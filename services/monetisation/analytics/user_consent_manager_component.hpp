#pragma once

#include "core/facades/location_service.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// Feeds the consent manager from the game configuration: the countries of the consent rules
/// (`ListOfEUGeos`) and the default answer (`DefaultPrivacyConsent`), at start-up and again on
/// every configuration update and whenever the player's country arrives, since the country
/// decides whether the rules apply.
class UserConsentManagerComponent final : public vantrel::runtime::VantrelBehaviour,
                                          public vantrel::runtime::IGameComponent,
                                          public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("UserConsentManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::UserConsent;
  }

  /// Hands the configuration in use to the consent manager; nothing without one (logged).
  static void ApplyConfiguration();

  template <class V>
  friend void Fields(V&, UserConsentManagerComponent&) {}

 protected:
  void OnDestroy() override;

 private:
  void HandleConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& event);
  void HandleLocationReceived(const vantrel::online::LocationReceivedMessage& message);

  bool m_observing = false;
};

}  // namespace yolkrise
