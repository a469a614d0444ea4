#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel::runtime {

/// Plain reads and writes of the platform's settings store; nothing is saved until `Save`.
/// Booleans are stored as the ints 1 and 0. While no store is installed, reads answer their
/// default and writes do nothing.
class PrefsWrapper final {
 public:
  PrefsWrapper() = delete;

  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);
  static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static void SetFloat(std::string_view key, float value);
  /// True only when the key holds exactly 1.
  static bool GetBool(std::string_view key, bool fallback = false);
  static void SetBool(std::string_view key, bool value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Writes the store to its file; false when that failed (logged by the store).
  static bool Save();
};

}  // namespace vantrel::runtime
