#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/settings_store_utility.hpp"

namespace vantrel::analytics {

/// The counters the analytics events carry that outlive a launch: the player's progress
/// through the steps of the current live event, in the settings store (each write saves it).
class AnalyticsEventFactory {
 public:
  static constexpr std::string_view kRevivesInCurrentStepKey = "Live_Ops_Step_Revives";
  static constexpr std::string_view kGameCountInCurrentStepKey = "Live_Ops_Step_Game_Count";
  static constexpr std::string_view kIsCurrentStepCompleteKey = "Is_Current_Step_Complete";
  static constexpr std::string_view kCurrentLiveOpsStepNameKey = "Live_Ops_Step_Name";

  /// The revives in the live-operations step being played.
  static std::int32_t RevivesInCurrentStep() { return SettingsStoreUtility::GetInt(kRevivesInCurrentStepKey, 0); }
  static void SetRevivesInCurrentStep(std::int32_t revives) {
    SettingsStoreUtility::SetInt(kRevivesInCurrentStepKey, revives);
  }
  /// The live-event games started in the current step.
  static std::int32_t GameCountInCurrentStep() { return SettingsStoreUtility::GetInt(kGameCountInCurrentStepKey, 0); }
  static void SetGameCountInCurrentStep(std::int32_t games) {
    SettingsStoreUtility::SetInt(kGameCountInCurrentStepKey, games);
  }
  /// The step was completed and no live-event game has ended since.
  static bool IsCurrentStepComplete() { return SettingsStoreUtility::GetBool(kIsCurrentStepCompleteKey, false); }
  static void SetIsCurrentStepComplete(bool complete) {
    SettingsStoreUtility::SetBool(kIsCurrentStepCompleteKey, complete);
  }
  static std::string CurrentLiveOpsStepName() { return SettingsStoreUtility::GetString(kCurrentLiveOpsStepNameKey, ""); }
  static void SetCurrentLiveOpsStepName(std::string_view name) {
    SettingsStoreUtility::SetString(kCurrentLiveOpsStepNameKey, name);
  }
};

}  // namespace vantrel::analytics
