#include "services/monetisation/register_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "services/monetisation/analytics/analytics_manager_component.hpp"
#include "services/monetisation/analytics/games_completed_milestone_logging_manager_component.hpp"
#include "services/monetisation/analytics/install_referrer_tracker.hpp"
#include "services/monetisation/analytics/live_event_analytics_manager_component.hpp"
#include "services/monetisation/analytics/loading_timer_component.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "services/monetisation/analytics/session_count_utility.hpp"
#include "services/monetisation/analytics/user_consent_manager_component.hpp"
#include "services/monetisation/analytics/yr_tenjin_event_helper.hpp"
#include "services/monetisation/ads/ads_manager_component.hpp"
#include "services/monetisation/ads/banner_size_helper.hpp"
#include "services/monetisation/ads/remove_ads_button.hpp"
#include "services/monetisation/purchases/iap_manager.hpp"
#include "services/monetisation/purchases/purchase_button.hpp"
#include "services/monetisation/purchases/restore_button.hpp"

namespace yolkrise::monetisation {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<LogManagerComponent>();
  registry.Register<AnalyticsManagerComponent>();
  registry.Register<UserConsentManagerComponent>();
  registry.Register<LiveEventAnalyticsManagerComponent>();
  registry.Register<YRTenjinEventHelper>();
  registry.Register<vantrel::analytics::InstallReferrerTracker>();
  registry.Register<LoadingTimerComponent>();
  registry.Register<SessionManagerComponent>();
  registry.Register<GamesCompletedMilestoneLoggingManagerComponent>();
  registry.Register<AdsManagerComponent>();
  registry.Register<RemoveAdsButton>();
  registry.Register<BannerSizeHelper>();
  registry.Register<IAPRewardManager>();
  registry.Register<IAPManager>();
  registry.Register<RestoredPopupHandler>();
  registry.Register<PurchaseButton>();
  registry.Register<RestoreButton>();
}

}  // namespace yolkrise::monetisation
