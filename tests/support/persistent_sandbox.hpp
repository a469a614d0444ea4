#pragma once

#include <filesystem>
#include <memory>

#include "engine/settings/settings_store.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

/// A fresh persistent-data folder with its own settings store installed, as the game has
/// them at start. Everything is undone when the sandbox goes.
class PersistentSandbox {
 public:
  /// `data`: a folder of the caller's to use instead of a fresh one (kept between runs).
  explicit PersistentSandbox(std::filesystem::path data = {});
  ~PersistentSandbox();
  PersistentSandbox(const PersistentSandbox&) = delete;
  PersistentSandbox& operator=(const PersistentSandbox&) = delete;

  const std::filesystem::path& DataPath() const { return m_data; }
  engine::SettingsStore& Settings() { return *m_store; }

  /// Drops what the settings store holds in memory and reads it again from its file, as
  /// the next start of the game does.
  void Restart();

 private:
  TempDir m_dir;
  std::filesystem::path m_data;
  std::unique_ptr<engine::SettingsStore> m_store;
};

}  // namespace yolkrise::testing
