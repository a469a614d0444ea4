#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The platform's key-value store for small settings: 32-bit integers, floats and texts
/// under text keys, one value per key. Changes live in memory until `Save`, which writes
/// the whole store to its one file in the data folder atomically, so a crash leaves either
/// the previous or the new file, never a mix. Safe to use from any thread.
///
/// The application opens one store and installs it; game code reaches it through
/// `Installed()`, which is null while none is installed.
class SettingsStore {
 public:
  /// A file larger than this is not settings: it is set aside (".broken") unread at loading,
  /// and the store starts empty and writes a fresh file.
  static constexpr std::uintmax_t kMostFileBytes = 4u * 1024u * 1024u;

  /// The store's file in the data folder.
  static constexpr std::string_view kFileName = "settings.json";

  /// Opens the store kept in `file`. A missing file is an empty store. A damaged one is
  /// logged, kept beside the original as `file`.broken for inspection, and read as empty.
  explicit SettingsStore(std::filesystem::path file);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// The value under the key, or `fallback` when the key is missing or holds another kind.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// Stores a value, replacing whatever the key held before (of any kind).
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the store to its file when it changed since the last save. Returns false after
  /// a failed write (logged); the changes stay in memory and the next save tries again.
  bool Save();

  const std::filesystem::path& File() const { return m_file; }

  static SettingsStore* Installed();
  /// Makes `store` the one game code uses (null uninstalls it).
  static void Install(SettingsStore* store);

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  void Load();
  template <class T, class Fallback>
  T Get(std::string_view key, Fallback fallback) const;
  void Set(std::string_view key, Value value);

  std::filesystem::path m_file;
  mutable std::mutex m_mutex;
  std::map<std::string, Value, std::less<>> m_values;
  bool m_dirty = false;
};

}  // namespace engine
