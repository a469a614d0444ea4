/*
 * Compares the number of finished levels with a configured list and sends matching milestones
 * through the log manager. InitialiseComponent registers the component and reads the list; until
 * then the list is empty and no milestone matches. Without a log manager a call returns at once
 * and is not retried.
 */
#include "services/monetisation/analytics/games_completed_milestone_logging_manager_component.hpp"

#include <algorithm>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "services/monetisation/analytics/games_completed_milestones.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

namespace yolkrise {

using Networks = vantrel::analytics::AnalyticsNetworkType;
using vantrel::analytics::AnalyticsEvent;

engine::Routine GamesCompletedMilestoneLoggingManagerComponent::InitialiseComponent() {
  vantrel::analytics::GamesCompletedMilestoneUtility::Register(this);
  // Read once per component. The empty list is set first, so a missing or blank configuration also
  // counts as read.
  if (!m_milestones) {
    m_milestones.emplace();
    if (const SharedAppConfig* config = SharedAppConfig::LocalConfig();
        config && !config->GameConfig.GamesCompletedMilestones.empty())
      m_milestones = ParseGamesCompletedMilestones(config->GameConfig.GamesCompletedMilestones);
  }
  co_return;
}

void GamesCompletedMilestoneLoggingManagerComponent::OnDestroy() {
  vantrel::analytics::GamesCompletedMilestoneUtility::Unregister(this);
}

void GamesCompletedMilestoneLoggingManagerComponent::LogMilestoneIfNeeded(std::int32_t total) {
  const LogManagerComponent* logger = LogManagerComponent::SharedInstance();
  if (!logger) return;
  const auto& milestones = Milestones();
  // The match is exact: with 10 configured, a total going from 9 to 11 reports nothing. A total of
  // 10 sends "games_completed_count, 10" to Tenjin and "Games_Completed_Count_10" to Firebase and
  // Facebook.
  if (std::find(milestones.begin(), milestones.end(), total) == milestones.end()) return;
  logger->LogEvent(AnalyticsEvent(GamesCompletedMilestoneTenjinName(total), AnalyticsEventFactory::kGameplay),
                   Networks::Tenjin);
  logger->LogEvent(AnalyticsEvent("Games_Completed_Count_" + std::to_string(total), AnalyticsEventFactory::kGameplay),
                   LogManagerComponent::kFirebaseAndFacebook);
}

void GamesCompletedMilestoneLoggingManagerComponent::LogTutorialCompleteIfNeeded(std::int32_t total) {
  const LogManagerComponent* logger = LogManagerComponent::SharedInstance();
  // Only a total of exactly 1 counts as the tutorial's end.
  if (!logger || total != 1) return;
  logger->LogWithFirebaseName("Tutorial Complete", AnalyticsEventFactory::kTutorial,
                              LogManagerComponent::kTenjinAndFacebook);
}

}  // namespace yolkrise
