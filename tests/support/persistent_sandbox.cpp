/*
 * Points the process at one data folder and keeps a settings store for it installed as long as the
 * sandbox lives.
 */
#include "tests/support/persistent_sandbox.hpp"

#include "engine/platform/paths.hpp"

namespace yolkrise::testing {

PersistentSandbox::PersistentSandbox(std::filesystem::path data) : m_data(data.empty() ? m_dir.Path() / "data" : std::move(data)) {
  std::filesystem::create_directories(m_data);
  engine::Paths::SetPersistentDataPath(m_data);
  Restart();
}

PersistentSandbox::~PersistentSandbox() {
  engine::SettingsStore::Install(nullptr);
  engine::Paths::Reset();
}

void PersistentSandbox::Restart() {
  // Uninstalled first, because the assignment below destroys the old store, which the global
  // pointer would otherwise still name.
  engine::SettingsStore::Install(nullptr);
  m_store = std::make_unique<engine::SettingsStore>(m_data / engine::SettingsStore::kFileName);
  engine::SettingsStore::Install(m_store.get());
}

}  // namespace yolkrise::testing
