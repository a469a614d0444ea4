#pragma once

#include <cstdint>
#include <string_view>

#include "core/facades/days_of_playing_manager.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// The count of days on which the game was played, in the settings store. A day is added
/// through the daily reset "DAYS_OF_PLAYING", once per reset day.
class DaysOfPlayingManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                      public vantrel::runtime::IGameComponent,
                                      public vantrel::runtime::IOrderedGameComponent,
                                      public vantrel::analytics::IDaysOfPlaying {
  ENGINE_COMPONENT("DaysOfPlayingManagerComponent")
 public:
  static constexpr std::string_view kSettingsKey = "DaysOfPlaying";
  static constexpr std::string_view kDailyResetName = "DAYS_OF_PLAYING";

  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::DaysOfPlayingManager;
  }

  std::int32_t DaysOfPlaying() const override { return m_daysOfPlaying; }
  /// Stores the value and saves the settings store at once.
  void SetDaysOfPlaying(std::int32_t days);
  /// Adds today when its daily reset is open, and takes the day.
  void UpdateDaysOfPlaying() override;

  template <class V>
  friend void Fields(V&, DaysOfPlayingManagerComponent&) {}

 protected:
  void OnDestroy() override;

 private:
  std::int32_t m_daysOfPlaying = 0;
};

}  // namespace yolkrise
