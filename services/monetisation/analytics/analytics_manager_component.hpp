#pragma once

#include "core/facades/location_service.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class GameObject;
}

namespace yolkrise {

/// Decides once per install, by the player's country, whether the Localytics network runs at
/// all, switches its native part, and at the end of its start-up switches the game's analytics
/// logger on.
class AnalyticsManagerComponent final : public vantrel::runtime::VantrelBehaviour,
                                        public vantrel::runtime::IGameComponent,
                                        public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("AnalyticsManagerComponent")
 public:
  static constexpr const char* kLocalyticsFeatureName = "Localytics";
  static constexpr const char* kLocalyticsFlagKey = "Localytics_Flag";

  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::Analytics;
  }

  static bool IsLocalyticsExcludedForCountry();
  static bool LocalyticsFlag();
  static void SetLocalyticsFlag(bool enabled);
  static bool IsLocalyticsEnabled();
  static void ApplyLocalyticsSwitch();
  bool IsCountryPending() const { return m_countryPending; }

  template <class V>
  friend void Fields(V& v, AnalyticsManagerComponent& c) {
    v("_LogManager", c.m_logManager);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleLocationReceived(const vantrel::online::LocationReceivedMessage& message);

  engine::Ref<engine::GameObject> m_logManager;
  bool m_countryPending = false;
};

}  // namespace yolkrise
