/*
 * Points the engine at the run's data folder and lends it a settings store there, which is saved
 * and withdrawn when the object ends.
 */
#include "app/persistent_storage.hpp"

#include <system_error>

#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"

namespace yolkrise::app {

PersistentStorage::PersistentStorage(const std::optional<std::filesystem::path>& dataDir) {
  if (dataDir) engine::Paths::SetPersistentDataPath(std::filesystem::absolute(*dataDir));
  const std::filesystem::path folder = engine::Paths::PersistentDataPath();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A failure is only logged; the store is still made and installed for that path.
  if (ec) engine::Log::Error("The data folder " + folder.string() + " cannot be created: " + ec.message());
  m_settings = std::make_unique<engine::SettingsStore>(folder / engine::SettingsStore::kFileName);
  engine::SettingsStore::Install(m_settings.get());
}

PersistentStorage::~PersistentStorage() {
  m_settings->Save();
  // The store is freed after this body, so it is withdrawn first.
  engine::SettingsStore::Install(nullptr);
}

}  // namespace yolkrise::app
