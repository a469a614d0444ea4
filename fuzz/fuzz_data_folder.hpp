#pragma once

#include <cstdlib>
#include <stdlib.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/safe_path.hpp"
#include "engine/platform/paths.hpp"
#include "engine/settings/settings_store.hpp"

namespace yolkrise::fuzz {

/// A persistent-data folder of the run's own, made once in the temporary folder, with a
/// settings store in it installed as the game's: readers that keep what they read write
/// there, and a target can check that nothing lands anywhere else.
class FuzzDataFolder {
 public:
  static FuzzDataFolder& Get() {
    static FuzzDataFolder folder;
    return folder;
  }

  const std::filesystem::path& Path() const { return m_path; }
  engine::SettingsStore& Settings() { return *m_store; }

  /// Whether `file` names something inside the folder: below it, with every part of the rest
  /// a plain name.
  bool Holds(const std::filesystem::path& file) const {
    const std::filesystem::path relative = file.lexically_relative(m_path);
    return !relative.empty() && engine::IsContainedRelativePath(relative.generic_string());
  }

  /// Every entry under the folder, as paths relative to it.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(m_path, error), end; !error && it != end; it.increment(error))
      names.push_back(it->path().lexically_relative(m_path).generic_string());
    return names;
  }

 private:
  FuzzDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "yolkrise-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    m_path = pattern;
    engine::Paths::SetPersistentDataPath(m_path);
    m_store = std::make_unique<engine::SettingsStore>(m_path / engine::SettingsStore::kFileName);
    engine::SettingsStore::Install(m_store.get());
  }

  // The run leaves no folder behind when it ends normally.
  ~FuzzDataFolder() {
    engine::SettingsStore::Install(nullptr);
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
  }

  std::filesystem::path m_path;
  std::unique_ptr<engine::SettingsStore> m_store;
};

}  // namespace yolkrise::fuzz
