#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// Booleans, dates and text lists in the platform's settings store. Every writer saves the
/// store right after writing, so the value survives a crash that follows the call.
///
/// Stored forms: a bool is the int 1 or 0; a date is ISO 8601 text in UTC
/// ("2024-03-05T12:00:00.0000000Z"), the same whatever the device's language; a list is every
/// item preceded by "," (an empty list is "").
class SettingsStoreUtility final {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  SettingsStoreUtility() = delete;

  static void SetBool(std::string_view key, bool value);
  /// True only when the key holds exactly 1.
  static bool GetBool(std::string_view key, bool fallback);
  static void SetInt(std::string_view key, std::int32_t value);
  static std::int32_t GetInt(std::string_view key, std::int32_t fallback);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view fallback);
  static void SetDate(std::string_view key, DateTime value);
  /// The stored date; the fallback when the key is missing or its text is no date. Also
  /// reads the culture-bound text ("3/5/2024 12:00:00 PM") that older builds stored, as UTC.
  static DateTime GetDate(std::string_view key, DateTime fallback);
  static void SaveStringList(const std::vector<std::string>& list, std::string_view key);
  /// The stored text split at every ","; a non-empty list therefore starts with an empty
  /// item. A missing or empty text gives an empty list.
  static std::vector<std::string> LoadListFromString(std::string_view key);

  /// The date's stored text, and its reading (nothing when the text is no date).
  static std::string FormatDate(DateTime value);
  static bool ParseDate(std::string_view text, DateTime& value);
};

}  // namespace vantrel
