#include "services/monetisation/analytics/register_analytics_persistence_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "services/monetisation/analytics/analytics_game_data_adapter.hpp"
#include "services/monetisation/analytics/analytics_game_played_today.hpp"
#include "services/monetisation/analytics/analytics_persistence_manager_adapter_component.hpp"
#include "services/monetisation/analytics/days_of_playing_manager_component.hpp"

namespace yolkrise::monetisation {

void RegisterAnalyticsPersistenceComponents(engine::ComponentRegistry& registry) {
  registry.Register<AnalyticsPersistenceManagerAdapterComponent>();
  registry.Register<AnalyticsGamePlayedToday>();
  registry.Register<DaysOfPlayingManagerComponent>();
  AnalyticsGameDataAdapter::Install();
}

void UnregisterAnalyticsPersistence() { AnalyticsGameDataAdapter::Uninstall(); }

}  // namespace yolkrise::monetisation
