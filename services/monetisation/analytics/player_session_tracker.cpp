#include "services/monetisation/analytics/player_session_tracker.hpp"

#include "core/facades/server_time_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "services/monetisation/analytics/analytics_settings.hpp"

namespace yolkrise {

std::int32_t PlayerSessionTracker::SessionCount() { return AnalyticsGameDataService::SessionCount(); }

void PlayerSessionTracker::SetSessionCount(std::int32_t count) { AnalyticsGameDataService::SetSessionCount(count); }

void PlayerSessionTracker::Start() {
  RefreshLoginDays();
  s_stopwatch.Start();
  SetSessionCount(AnalyticsSettings::Incremented(SessionCount()));
}

std::int32_t PlayerSessionTracker::SessionNumberOfDays() {
  if (const DailyLoginTracker* saved = SaveFileAccessor::LoginTracker()) return saved->LoginCount;
  return s_ownTracker ? s_ownTracker->LoginCount : 1;
}

void PlayerSessionTracker::RefreshLoginDays() {
  const std::int64_t midnight = vantrel::online::ServerTimeUtility::ServerTimeTodayMidnightTicksInSecond();
  const DailyLoginTracker* saved = SaveFileAccessor::LoginTracker();
  if (!saved) {
    s_ownTracker = DailyLoginTracker{midnight, 1};
    return;
  }
  if (saved->LastLoginTimestamp == midnight) return;
  DailyLoginTracker next = *saved;
  next.LastLoginTimestamp = midnight;
  next.LoginCount = AnalyticsSettings::Incremented(next.LoginCount);
  SaveFileAccessor::SetLoginTracker(next);
}

void PlayerSessionTracker::Reset() {
  s_stopwatch = SessionStopwatch{};
  s_ownTracker.reset();
}

namespace {

// Each test starts a session of its own.
const engine::StaticReset kReset{&PlayerSessionTracker::Reset};

}  // namespace

}  // namespace yolkrise
