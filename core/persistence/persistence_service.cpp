/*
 * Turns save keys into full paths under one data folder and passes each save to the registered
 * persistence manager, which schedules the write. Reads skip the manager and go straight to the
 * file, so a save still waiting for its write is not seen by them. The manager reference and the
 * folder path are the shared state, and Reset clears both.
 */
#include "core/persistence/persistence_service.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <system_error>

#include "core/persistence/persistence_manager_component.hpp"
#include "core/persistence/unusable_save_copies.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/storage/file_utility.hpp"
#include "core/storage/json_file_reader.hpp"
#include "core/storage/storage_paths.hpp"
#include "engine/log/log.hpp"

namespace yolkrise {

namespace {

// An optional, so that Reset can empty it and the next PersistentDataPath call works the path out
// again. References returned earlier do not outlive that Reset.
std::optional<std::string>& KeptPath() {
  static std::optional<std::string> path;
  return path;
}

std::string FullPath(std::string_view key) {
  return vantrel::runtime::StoragePaths::CombinePath(PersistenceService::PersistentDataPath(), key);
}

}  // namespace

const std::string& PersistenceService::PersistentDataPath() {
  auto& kept = KeptPath();
  if (!kept) kept = vantrel::runtime::StoragePaths::CombinePath(vantrel::runtime::StoragePaths::RootDirectory(),
                                                                persistentDataFolderName);
  return *kept;
}

void PersistenceService::RegisterManager(PersistenceManagerComponent* manager) {
  s_manager = engine::Ref<PersistenceManagerComponent>(manager);
}

PersistenceManagerComponent* PersistenceService::Manager() { return s_manager.Get(); }

SaveFile* PersistenceService::GetCurrentSaveFile() {
  PersistenceManagerComponent* manager = Manager();
  return manager ? manager->SaveFile() : nullptr;
}

void PersistenceService::HandOver(PersistenceManagerComponent& manager, std::string_view key, SaveSource data) {
  manager.Save(FullPath(key), std::move(data));
}

// Objects share 16 locks by address hash: hashes 19 and 35 both give lock 3. Sharing costs only
// waiting, and a nested save that lands on the same lock passes because it is recursive.
std::recursive_mutex& PersistenceService::ObjectLock(const void* object) {
  static std::array<std::recursive_mutex, 16> locks;
  return locks[std::hash<const void*>{}(object) % locks.size()];
}

void PersistenceService::SaveWithModifications(const std::function<void(SaveFile&)>& action) {
  PersistenceManagerComponent* manager = Manager();
  if (!manager || !manager->SaveFile()) return;
  // An empty action still leads to a save. An action that throws leaves before any write is asked
  // for, but its changes so far stay in the record.
  if (action) action(*manager->SaveFile());
  manager->SaveRecordUnderBothKeys();
}

bool PersistenceService::ObjectExists(std::string_view key) {
  return vantrel::runtime::FileUtility::IsFileExist(FullPath(key));
}

std::optional<std::string> PersistenceService::LoadAsEncryptedString(std::string_view key,
                                                                     std::optional<std::string> fallback) {
  if (!ObjectExists(key)) return fallback;
  try {
    return vantrel::runtime::JsonFileReader::ReadFile(FullPath(key));
  } catch (const vantrel::runtime::JsonReadError& e) {
    engine::Log::Write(engine::LogLevel::Info, std::string("ERROR!: ") + e.what());
    return fallback;
  }
}

void PersistenceService::ClearSaveData() {
  ClearStoredData();
  UnusableSaveCopies::RemoveAll();
}

void PersistenceService::ClearStoredData() {
  vantrel::runtime::PrefsWrapper::DeleteAll();
  vantrel::runtime::PrefsWrapper::Save();
  const std::filesystem::path folder(PersistentDataPath());
  std::error_code ec;
  // The error_code overload reports instead of throwing, so the folder is made again below even
  // after a failed removal.
  std::filesystem::remove_all(folder, ec);
  if (ec) engine::Log::Write(engine::LogLevel::Info, "ERROR!: " + ec.message());
  std::filesystem::create_directories(folder, ec);
}

void PersistenceService::Reset() {
  s_manager.Reset();
  KeptPath().reset();
}

}  // namespace yolkrise
