/*
 * Keeps one adapter object and registers it with the facade, through which the game reaches it.
 * Most getters fetch the persistence record afresh and answer 0 or false when there is none;
 * setters change the record through a callback. Only the game count is cached, so it must be
 * changed through SetGameCount to stay in step with the file. CountGameStart raises both counts
 * and restarts the stopwatch.
 */
#include "services/monetisation/analytics/analytics_game_data_adapter.hpp"

#include <chrono>

#include "engine/loop/world.hpp"
#include "services/monetisation/analytics/analytics_game_played_today.hpp"
#include "services/monetisation/analytics/analytics_persistence_utility.hpp"

namespace yolkrise {

namespace {

// Static, so the pointer given to the facade stays valid for the rest of the run.
AnalyticsGameDataAdapter s_installed;

/// The running world's unscaled time, which the virtual clock steps headless; the system's
/// steady clock when no world runs.
std::chrono::steady_clock::time_point GameClock() {
  // The world's seconds are laid onto the steady clock's type: 2.5 becomes the point 2.5 seconds
  // after its epoch. Only the span between two points from the same source has a meaning.
  if (const engine::World* world = engine::World::TryCurrent())
    return std::chrono::steady_clock::time_point{
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(world->GetTime().UnscaledTime()))};
  return std::chrono::steady_clock::now();
}

}  // namespace

void AnalyticsGameDataAdapter::Install() {
  // Assigning a fresh adapter drops the cached count and the stopwatch of the run before, while
  // the address stays the same.
  s_installed = AnalyticsGameDataAdapter{};
  AnalyticsGameDataService::Register(&s_installed);
}

void AnalyticsGameDataAdapter::Uninstall() { AnalyticsGameDataService::Register(nullptr); }

std::int32_t AnalyticsGameDataAdapter::GameCount() const {
  // The marker is -1, so a stored count of 0 is cached like any other and not read again.
  if (m_gameCountCache == kNotRead) {
    const AnalyticsPersistenceFile* file = AnalyticsPersistenceUtility().GetAnalyticsPersistenceFile();
    if (!file) return 0;  // read again once the record exists
    m_gameCountCache = file->GameCount;
  }
  return m_gameCountCache;
}

void AnalyticsGameDataAdapter::SetGameCount(std::int32_t count) {
  // Updating the cache along with the file lets the next GameCount answer without a read.
  m_gameCountCache = count;
  AnalyticsPersistenceUtility().SaveAnalyticsPersistenceFile([count](AnalyticsPersistenceFile& file) { file.GameCount = count; });
}

std::int32_t AnalyticsGameDataAdapter::GamesPlayedToday() const { return AnalyticsGamePlayedToday::GamesPlayedToday(); }

std::int32_t AnalyticsGameDataAdapter::SessionCount() const {
  const AnalyticsPersistenceFile* file = AnalyticsPersistenceUtility().GetAnalyticsPersistenceFile();
  return file ? file->SessionCount : 0;
}

void AnalyticsGameDataAdapter::SetSessionCount(std::int32_t count) {
  AnalyticsPersistenceUtility().SaveAnalyticsPersistenceFile([count](AnalyticsPersistenceFile& file) { file.SessionCount = count; });
}

bool AnalyticsGameDataAdapter::IsFirstLaunchFlagged() const {
  const AnalyticsPersistenceFile* file = AnalyticsPersistenceUtility().GetAnalyticsPersistenceFile();
  return file && file->IsFirstLaunchFlagged;
}

void AnalyticsGameDataAdapter::SetFirstLaunchFlagged() {
  AnalyticsPersistenceUtility().SaveAnalyticsPersistenceFile([](AnalyticsPersistenceFile& file) { file.IsFirstLaunchFlagged = true; });
}

bool AnalyticsGameDataAdapter::IsForceQuitFlagged() const {
  const AnalyticsPersistenceFile* file = AnalyticsPersistenceUtility().GetAnalyticsPersistenceFile();
  return file && file->IsForceQuitFlagged;
}

float AnalyticsGameDataAdapter::ForceQuitSessionTime() const {
  const AnalyticsPersistenceFile* file = AnalyticsPersistenceUtility().GetAnalyticsPersistenceFile();
  return file ? file->ForceQuitSessionTime : 0.0f;
}

void AnalyticsGameDataAdapter::SaveForceQuitFlag(bool flagged, float sessionMinutes) {
  AnalyticsPersistenceUtility().SaveAnalyticsPersistenceFile([flagged, sessionMinutes](AnalyticsPersistenceFile& file) {
    // Both fields change in one save, so the stored flag and time belong to the same session.
    file.IsForceQuitFlagged = flagged;
    file.ForceQuitSessionTime = sessionMinutes;
  });
}

std::int32_t AnalyticsGameDataAdapter::CurrentGameDuration() const {
  return m_gameStopwatch ? m_gameStopwatch->GetElapsedTime() % 60 : 0;
}

void AnalyticsGameDataAdapter::CountGameStart() {
  // Without a record GameCount gives 0, so the first game is saved as 1.
  SetGameCount(GameCount() + 1);
  AnalyticsGamePlayedToday::SetGamesPlayedToday(AnalyticsGamePlayedToday::GamesPlayedToday() + 1);
  if (!m_gameStopwatch) m_gameStopwatch.emplace(&GameClock);
  // Reset comes before the start, so a second game does not carry on from the first one's time.
  m_gameStopwatch->ResetTimer();
  m_gameStopwatch->StartTimer();
}

}  // namespace yolkrise
