#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/features/app_config_updated_event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "services/monetisation/analytics/analytics_network.hpp"

namespace yolkrise {

/// The attribution network's filter: only the event names the configuration's `TenjinEvents`
/// enables (letter case aside) reach it. While enabled it is the filter of the analytics
/// feature's Tenjin network and follows configuration updates.
class YRTenjinEventHelper final : public vantrel::runtime::VantrelBehaviour, public vantrel::analytics::TenjinEventHelper {
  ENGINE_COMPONENT("YRTenjinEventHelper")
 public:
  bool CanLogEvent(std::string_view eventName) const override;
  /// A new map from the configuration; an event named twice keeps its first entry (logged).
  void RebuildEventMap();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& event);
  void Attach(const vantrel::analytics::TenjinEventHelper* helper);

  mutable std::optional<std::map<std::string, bool, std::less<>>> m_events;
};

}  // namespace yolkrise
