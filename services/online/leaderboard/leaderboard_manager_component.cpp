/*
 * Turns leaderboard replies into rows for the game and decides which scores are worth sending. A
 * reply enters at OnFetched, is converted by a job, and comes back on the main thread, where it
 * may replace m_rows and be told to the listeners. For uploads two bests are weighed: the pending
 * one, held in memory from sending until the answer, and the accepted one, stored in the prefs
 * with its day. Callbacks of jobs and submissions test m_alive before they touch the manager.
 */
#include "services/online/leaderboard/leaderboard_manager_component.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/facades/app_info.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/save_file.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/threading/future.hpp"
#include "engine/log/log.hpp"
#include "engine/time/wall_clock.hpp"
#include "services/online/backend/backend_settings.hpp"

namespace yolkrise {

namespace {

using vantrel::leaderboard::LeaderboardReply;
using vantrel::leaderboard::LeaderboardRow;
using vantrel::leaderboard::LeaderboardType;
using vantrel::runtime::PrefsWrapper;

/// Today's UTC midnight in 100-nanosecond ticks since 0001-01-01.
std::int64_t TodayTicks() {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::Now().time_since_epoch()).count();
  // Integer division rounds towards zero, so times before 1970 are shifted to round down: -1
  // second gives (-1 - 86399) / 86400 = -1, the day before the epoch, instead of day 0.
  const std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  // The epoch constant is exactly 719162 days, so the result is a whole multiple of kTicksPerDay.
  // Two calls on the same UTC day give equal values, which the comparisons with m_pendingDay rely
  // on.
  return LeaderboardManagerComponent::kUnixEpochTicks + days * LeaderboardManagerComponent::kTicksPerDay;
}

std::optional<LeaderboardType> PeriodOf(std::int32_t type) {
  // The range is checked before the cast, so a number outside 1 to 3 never becomes a period.
  if (type < 1 || type > 3) return std::nullopt;
  return static_cast<LeaderboardType>(type);
}

}  // namespace

engine::Routine LeaderboardManagerComponent::InitialiseComponent() {
  LeaderboardService::Register(this);
  // The settings have to be applied before the RootUrl test and the first fetch below, which both
  // depend on them.
  vantrel::BackendSettings::Apply("LeaderboardDaily", m_client.DailyService);
  vantrel::BackendSettings::Apply("LeaderboardWeekly", m_client.WeeklyService);
  vantrel::BackendSettings::Apply("LeaderboardAllTime", m_client.AllTimeService);
  vantrel::BackendSettings::Apply("LeaderboardAddScore", m_client.AddScoreService);
  // Must be set before a reply arrives: OnFetched hands this identifier to its job, which blanks
  // the identifier of every row that does not match it.
  LeaderboardRankUtility::SetDeviceUserID(vantrel::AppInfo::Udid());
  m_client.OnCompleted = [this](LeaderboardType type, const LeaderboardReply& reply) { OnFetched(type, reply); };
  m_client.OnFailed = [this](LeaderboardType type, const std::string&) {
    // A period asked for before the latest: its failure says nothing of the board in view.
    if (type == m_latestAsked) OnFetchFailed();
  };
  // Without a backend host (no deployment settings) the fetch could only fail.
  if (!m_client.DailyService.Config.RootUrl.empty()) m_client.RequestForLeaderboard(LeaderboardType::Daily);
  co_return;
}

void LeaderboardManagerComponent::OnDestroy() { LeaderboardService::UnregisterIf(this); }

void LeaderboardManagerComponent::AddListenerToFetchEvent(LeaderboardRanksHandler handler) {
  // A handler added twice is kept once, so it is told once per fetch and a single removal is
  // enough.
  if (std::find(m_listeners.begin(), m_listeners.end(), handler) == m_listeners.end()) m_listeners.push_back(handler);
}

void LeaderboardManagerComponent::RemoveListenerToFetchEvent(LeaderboardRanksHandler handler) {
  std::erase(m_listeners, handler);
}

void LeaderboardManagerComponent::SetCurrentLeaderboardType(std::int32_t type) {
  const auto period = PeriodOf(type);
  // Choosing the period already in view sends nothing. Since m_type starts as Daily, a first call
  // with 1 does nothing either; a refresh goes through RequestForLeaderboard.
  if (!period || *period == m_type) return;
  m_type = *period;
  RequestForLeaderboard(type);
}

void LeaderboardManagerComponent::RequestForLeaderboard(std::int32_t type) {
  if (const auto period = PeriodOf(type)) {
    // Recorded before the client is called, so an answer for this period is already recognised as
    // the one in view. m_type is left alone; only SetCurrentLeaderboardType changes it.
    m_latestAsked = *period;
    m_client.RequestForLeaderboard(*period);
  } else {
    engine::Log::Warning("Leaderboard: no such period " + std::to_string(type) + "; nothing fetched");
  }
}

LeaderboardRankData LeaderboardManagerComponent::RowOf(const LeaderboardRow& row, std::size_t place) {
  LeaderboardRankData data;
  data.Place = std::to_string(place);
  data.PlayerName = row.Get("name");
  data.PlayerScore = row.Get("score");
  const std::string& tag = row.Get("tag");
  if (!tag.empty()) {
    // Parsing runs without exceptions: a malformed tag yields a discarded value, which is no
    // object, so the row keeps its name and score and has an empty skin key and identifier.
    const auto json = nlohmann::json::parse(tag, nullptr, false);
    if (json.is_object()) {
      const auto text = [&](const char* key) {
        const auto found = json.find(key);
        if (found == json.end()) return std::string();
        // A value that is not a string is kept as its JSON text, so the number 7 becomes "7".
        return found->is_string() ? found->get<std::string>() : found->dump();
      };
      data.PlayerSkinKey = text("skinKey");
      data.UserID = text("udid");
    }
  }
  return data;
}

void LeaderboardManagerComponent::OnFetched(LeaderboardType type, const LeaderboardReply& reply) {
  // A period asked for before the latest still counts for the skin rules, but its rows are not
  // the board in view: a late reply of the day must not replace the week's rows.
  const std::uint64_t number = type == m_latestAsked ? ++m_lastReply : 0;
  auto job = vantrel::threading::Future<std::vector<LeaderboardRankData>>::Create();
  // The job works on its own copy of the reply; the manager is reached again only on the
  // main thread, and not at all once it has gone.
  std::weak_ptr<bool> alive = m_alive;
  // The handler is attached before Process is called, so the result finds it in place.
  job->OnSuccess([this, alive, number](vantrel::threading::IFuture<std::vector<LeaderboardRankData>>& done) {
    if (alive.expired()) return;
    // Zero is free to mark a reply for another period, because the counter is raised before use
    // and real numbers start at 1.
    if (number == 0) {
      SkinUnlockProgressTracker::ReachPlaceInLeaderboard(done.Value());
      return;
    }
    // Jobs may finish out of order: if reply 5 has been accepted when the job of reply 4 ends, 4
    // differs from m_lastReply and its rows are dropped.
    if (number != m_lastReply) return;
    // An empty board is stored as no rows at all, so listeners get null for it, just as they do
    // after a failed fetch.
    if (done.Value().empty()) {
      m_rows.reset();
    } else {
      m_rows = done.Value();
    }
    SkinUnlockProgressTracker::ReachPlaceInLeaderboard(m_rows ? *m_rows : std::vector<LeaderboardRankData>{});
    Tell(GetLeaderboardRankDatas());
  });
  // The captures are filled here, before the job runs, so the job itself never asks for the device
  // identifier.
  job->Process([rows = reply.Rows, self = LeaderboardRankUtility::DeviceUserID()] {
    std::vector<LeaderboardRankData> built;
    built.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The place comes from the order of the reply alone: index 0 becomes place "1".
      built.push_back(RowOf(rows[i], i + 1));
      if (!LeaderboardRankUtility::IsSameUser(built.back().UserID, self)) built.back().UserID.clear();
    }
    return built;
  });
}

// Only the listeners hear null; m_rows keeps the last accepted rows, which GetLeaderboardRankDatas
// still returns.
void LeaderboardManagerComponent::OnFetchFailed() { Tell(nullptr); }

void LeaderboardManagerComponent::Tell(const std::vector<LeaderboardRankData>* rows) {
  const auto listeners = m_listeners;  // a listener may unsubscribe while told
  // After a successful fetch the pointer leads into m_rows, which a later reply overwrites or
  // resets, so a listener that needs the rows for longer has to copy them.
  for (const auto& listener : listeners) listener(rows);
}

std::int32_t LeaderboardManagerComponent::GetPlayerDailyHighScore() const {
  return PrefsWrapper::GetInt(kDailyHighScoreKey, 0);
}

std::int32_t LeaderboardManagerComponent::DailyBestToday(std::int64_t todayTicks) {
  std::int64_t stored = 0;  // missing: the earliest date
  if (PrefsWrapper::HasKey(kLatestUploadDateKey)) {
    const std::string text = PrefsWrapper::GetString(kLatestUploadDateKey);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // The whole text has to be a number. For "123abc" from_chars reports no error and stores 123,
    // but stops at the "a"; the end check catches that, and stored is then set back to 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
      engine::Log::Warning("Leaderboard: the stored upload date is not a whole number; read as missing");
      stored = 0;
    }
  }
  // Only a later day resets: a clock turned back keeps the day's best.
  if (todayTicks / kTicksPerDay > stored / kTicksPerDay) {
    // Storing today's date along with the 0 makes this happen once a day: the next call finds
    // equal days and leaves the best alone. A missing date counts as day 0, so it resets too.
    PrefsWrapper::SetInt(kDailyHighScoreKey, 0);
    PrefsWrapper::SetString(kLatestUploadDateKey, std::to_string(todayTicks));
    PrefsWrapper::Save();
  }
  return GetPlayerDailyHighScore();
}

void LeaderboardManagerComponent::AddScoreToLeaderboard(std::int32_t score) {
  const std::int64_t today = TodayTicks();
  const std::int32_t best = DailyBestToday(today);
  const std::int32_t pending = m_pendingDay == today ? m_pendingBest : 0;
  // A score must beat both the accepted and the pending best. With 500 accepted and 800 still
  // unanswered, 700 and 800 are not sent, but 900 is.
  if (score <= 0 || score <= std::max(best, pending)) return;
  m_pendingBest = score;
  m_pendingDay = today;

  vantrel::leaderboard::LeaderboardScoreData data;
  data.Score = std::to_string(score);
  if (SaveFile* save = PersistenceService::GetCurrentSaveFile()) data.Name = save->PlayerData.PlayerName();
  // These two keys are the ones RowOf reads back out of a row's tag, so both places have to change
  // together.
  data.Tags = {{"skinKey", SaveFileAccessor::CurrentPlayerSkinKey()}, {"udid", vantrel::AppInfo::Udid()}};
  std::weak_ptr<bool> alive = m_alive;
  m_client.AddScore(data, [this, alive, score, today](bool accepted, const std::string&) {
    if (alive.expired()) return;
    // Cleared only if no better score was sent meanwhile: the answer for 800 leaves a pending 900
    // in place. This comes before the check of accepted, so a refused score no longer blocks the
    // next one.
    if (m_pendingDay == today && m_pendingBest == score) m_pendingBest = 0;
    if (!accepted) return;  // the day's best stays as it was: the next game may send again
    // Answers can arrive in a different order than the scores were sent: once 900 is stored, a
    // late acceptance of 800 must not lower it.
    if (DailyBestToday(today) >= score) return;
    PrefsWrapper::SetString(kLatestUploadDateKey, std::to_string(today));
    PrefsWrapper::SetInt(kDailyHighScoreKey, score);
    PrefsWrapper::Save();
  });
}

}  // namespace yolkrise
