#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel::analytics {

/// The keys of the outside analytics services: secrets of a deployment, so they live in
/// "analytics_keys.json" in the data folder, never in the repository, the scene data or a
/// log line:
///
///   {"TenjinApiKey": "...", "LocalyticsReleaseKey": "...", "LocalyticsDebugKey": "..."}
///
/// A missing file, a broken one or a missing key reads as the empty text (logged once per
/// run by name, never by value).
class AnalyticsKeys {
 public:
  static constexpr std::string_view kFileName = "analytics_keys.json";

  std::string TenjinApiKey;
  std::string LocalyticsReleaseKey;
  std::string LocalyticsDebugKey;

  /// Read once per data folder.
  static const AnalyticsKeys& Current();
  static void Reset();

  /// 32 characters, capital letters and the digits 2 to 7, as the attribution service issues.
  static bool IsWellFormedTenjinKey(std::string_view key);
};

}  // namespace vantrel::analytics
