#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/settings/settings_store.hpp"

namespace yolkrise::app {

/// The run's persistent-data folder and its settings store, installed while this lives.
class PersistentStorage {
 public:
  /// Uses `dataDir` when given, else the platform's folder; creates it when missing.
  explicit PersistentStorage(const std::optional<std::filesystem::path>& dataDir);
  ~PersistentStorage();
  PersistentStorage(const PersistentStorage&) = delete;
  PersistentStorage& operator=(const PersistentStorage&) = delete;

 private:
  std::unique_ptr<engine::SettingsStore> m_settings;
};

}  // namespace yolkrise::app
