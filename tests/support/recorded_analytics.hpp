#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/features/context.hpp"
#include "engine/analytics/analytics_event_recorder.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"

namespace vantrel::analytics {
class AnalyticsFeature;
}

namespace yolkrise::testing {

/// A context for features initialised outside an application: it runs no routines.
class IdleFeatureContext final : public vantrel::features::IContext {
 public:
  std::shared_ptr<const vantrel::features::PlayerSettingsData> PlayerSettings() const override { return nullptr; }
  engine::RoutineHandle StartRoutine(engine::Routine) override { return {}; }
  void StopRoutine(engine::RoutineHandle) override {}
  void StopAllRoutines() override {}
};

/// An initialised analytics feature with the game's five recording networks.
std::shared_ptr<vantrel::analytics::AnalyticsFeature> MakeRecordingAnalyticsFeature();

/// The analytics' game statistics and session record kept in memory, so that a test can
/// start the game several times over the same record (as the persistence file would keep it).
/// Register it in each session's start-up.
class RememberedAnalyticsGameData final : public IAnalyticsGameData {
 public:
  std::int32_t gameCount = 0;
  std::int32_t gamesToday = 0;
  std::int32_t gameDuration = 0;
  std::int32_t sessionCount = 0;
  bool firstLaunchFlagged = false;
  bool forceQuitFlagged = false;
  float forceQuitMinutes = 0.0f;

  void CountGameStart() override {
    ++gameCount;
    ++gamesToday;
  }
  std::int32_t GameCount() const override { return gameCount; }
  std::int32_t GamesPlayedToday() const override { return gamesToday; }
  std::int32_t CurrentGameDuration() const override { return gameDuration; }
  std::int32_t SessionCount() const override { return sessionCount; }
  void SetSessionCount(std::int32_t count) override { sessionCount = count; }
  bool IsFirstLaunchFlagged() const override { return firstLaunchFlagged; }
  void SetFirstLaunchFlagged() override { firstLaunchFlagged = true; }
  bool IsForceQuitFlagged() const override { return forceQuitFlagged; }
  float ForceQuitSessionTime() const override { return forceQuitMinutes; }
  void SaveForceQuitFlag(bool flagged, float minutes) override {
    forceQuitFlagged = flagged;
    forceQuitMinutes = minutes;
  }
};

/// The lines the analytics recorder kept, from a mark on: read as the services got them.
class RecordedAnalytics {
 public:
  using Json = engine::AnalyticsEventRecorder::Json;

  /// From now on.
  RecordedAnalytics();

  /// The event lines of that name (every network), in order.
  std::vector<Json> Events(std::string_view name) const;
  /// The networks that received the events of that name, in order.
  std::vector<std::string> Networks(std::string_view name) const;
  /// The names of every event recorded for one network, in order.
  std::vector<std::string> NamesFor(std::string_view network) const;

 private:
  std::vector<Json> Lines() const;
  std::size_t m_from;
};

}  // namespace yolkrise::testing
