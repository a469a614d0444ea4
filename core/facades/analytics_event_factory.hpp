#pragma once

#include <cstdint>
#include <string_view>

#include "core/settings/settings_store_utility.hpp"

namespace vantrel::analytics {

/// The counters the analytics events carry that outlive a launch.
class AnalyticsEventFactory {
 public:
  static constexpr std::string_view kRevivesInCurrentStepKey = "Live_Ops_Step_Revives";

  /// The revives in the live-operations step being played.
  static std::int32_t RevivesInCurrentStep() { return SettingsStoreUtility::GetInt(kRevivesInCurrentStepKey, 0); }
  static void SetRevivesInCurrentStep(std::int32_t revives) {
    SettingsStoreUtility::SetInt(kRevivesInCurrentStepKey, revives);
  }
};

}  // namespace vantrel::analytics
