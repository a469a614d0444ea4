#pragma once

#include <cstdint>
#include <string_view>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "engine/object/ref.hpp"
#include "engine/statics/static_reset.hpp"

namespace yolkrise {

/// The games started today. The count goes back to 0 only at a start-up on a new day, which
/// its own daily reset tells (and this start-up takes); games played past the reset hour
/// without a restart count for the day before.
class AnalyticsGamePlayedToday : public vantrel::runtime::VantrelBehaviour, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("AnalyticsGamePlayedToday")
 public:
  static constexpr std::string_view kSettingsKey = "YR.GamesPlayedToday";

  engine::Routine InitialiseComponent() override;

  static std::int32_t GamesPlayedToday() { return s_gamesPlayedToday; }
  /// Kept in the settings store too, which is written when the app goes to the background.
  static void SetGamesPlayedToday(std::int32_t count);
  static void Reset() { s_gamesPlayedToday = 0; }

  template <class V>
  friend void Fields(V& v, AnalyticsGamePlayedToday& c) {
    v("_DailyResetComponent", c.m_dailyResetComponent);
  }

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  engine::Ref<DailyFeatureResetComponent> m_dailyResetComponent;
  static inline std::int32_t s_gamesPlayedToday = 0;
  // Each test counts the games of its own day.
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace yolkrise
