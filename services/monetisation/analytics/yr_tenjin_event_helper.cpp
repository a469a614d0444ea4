/*
 * Decides which event names may reach the attribution network, from a map of lower-cased names to
 * their enabled flags. The map is built at the first question or configuration update and replaced
 * on later updates. Enabling the component subscribes to those updates and makes it the filter of
 * the Tenjin networks; disabling undoes both.
 */
#include "services/monetisation/analytics/yr_tenjin_event_helper.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/startup/game_context.hpp"
#include "engine/log/log.hpp"
#include "engine/text/ascii_case.hpp"
#include "services/monetisation/analytics/analytics_feature.hpp"

namespace yolkrise {

namespace {
using ConfigObserver = vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent>;
}

bool YRTenjinEventHelper::CanLogEvent(std::string_view eventName) const {
  // Built on demand, so a question asked before any configuration update still gets its answer
  // from the configuration.
  if (!m_events) const_cast<YRTenjinEventHelper*>(this)->RebuildEventMap();
  const auto it = m_events->find(engine::text::AsciiLower(eventName));
  // A name that is not listed is refused just like one listed as disabled.
  return it != m_events->end() && it->second;
}

void YRTenjinEventHelper::RebuildEventMap() {
  // Without a configuration the map is set but empty, so each name is refused until an update
  // rebuilds it.
  std::map<std::string, bool, std::less<>> events;
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig())
    for (const TenjinCustomEventConfig& entry : config->TenjinEvents)
      if (!events.emplace(engine::text::AsciiLower(entry.EventName), entry.IsEnabled).second)
        engine::Log::Warning("TenjinEvents names \"" + entry.EventName + "\" twice; the first entry holds");
  m_events = std::move(events);
}

void YRTenjinEventHelper::OnEnable() {
  vantrel::features::AppConfigUpdatedEvent::AddObserver(ConfigObserver::Bind<&YRTenjinEventHelper::HandleConfigUpdated>(this));
  Attach(this);
}

void YRTenjinEventHelper::OnDisable() {
  vantrel::features::AppConfigUpdatedEvent::RemoveObserver(
      ConfigObserver::Bind<&YRTenjinEventHelper::HandleConfigUpdated>(this));
  // The networks hold a plain pointer to this object; null keeps them from asking a disabled
  // helper.
  Attach(nullptr);
}

void YRTenjinEventHelper::HandleConfigUpdated(const vantrel::features::AppConfigUpdatedEvent&) { RebuildEventMap(); }

void YRTenjinEventHelper::Attach(const vantrel::analytics::TenjinEventHelper* helper) {
  const auto feature = GameContext::FindFeature<vantrel::analytics::AnalyticsFeature>();
  if (!feature) return;
  for (const auto& network : feature->Networks)
    if (network && network->type == vantrel::analytics::AnalyticsNetworkType::Tenjin) network->EventHelper = helper;
}

}  // namespace yolkrise
