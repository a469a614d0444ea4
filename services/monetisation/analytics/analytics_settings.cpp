#include "services/monetisation/analytics/analytics_settings.hpp"

#include <limits>
#include <string>

#include "engine/log/log.hpp"
#include "core/settings/prefs_wrapper.hpp"

namespace yolkrise {

namespace {
using vantrel::runtime::PrefsWrapper;

// The store answers the fallback for a value of another kind; two different fallbacks
// both coming back tell it apart from a stored int.
bool HoldsOtherKind(std::string_view key) {
  return PrefsWrapper::HasKey(key) && PrefsWrapper::GetInt(key, 0) == 0 && PrefsWrapper::GetInt(key, 1) == 1;
}
}  // namespace

std::int32_t AnalyticsSettings::ReadInt(std::string_view key, std::int32_t fallback) {
  if (HoldsOtherKind(key)) {
    engine::Log::Warning("The setting " + std::string(key) + " holds no number; it reads as " + std::to_string(fallback));
    return fallback;
  }
  return PrefsWrapper::GetInt(key, fallback);
}

bool AnalyticsSettings::ReadBool(std::string_view key, bool fallback) {
  if (HoldsOtherKind(key)) {
    engine::Log::Warning("The setting " + std::string(key) + " holds no flag; it reads as " +
                         (fallback ? "true" : "false"));
    return fallback;
  }
  return PrefsWrapper::HasKey(key) ? PrefsWrapper::GetInt(key, 0) == 1 : fallback;
}

std::int32_t AnalyticsSettings::Incremented(std::int32_t count) {
  return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

}  // namespace yolkrise
