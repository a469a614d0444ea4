#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/persistence/save_source.hpp"
#include "core/save/save_file.hpp"
#include "engine/object/ref.hpp"
#include "engine/serialization/record.hpp"

namespace yolkrise {

class PersistenceManagerComponent;

/// The save facade: saves any record as an encoded file under a key in the "PersistentData"
/// folder, loads such files back, changes the main save record through one operation that
/// writes it under the main and the backup key, and can wipe everything stored. Saving goes
/// through the registered persistence manager; while none is registered (or after its object
/// was destroyed) saves do nothing and the current save record is null. Main thread.
class PersistenceService final {
 public:
  static constexpr std::string_view persistentDataFolderName = "PersistentData";

  PersistenceService() = delete;

  /// The persistent-data folder joined with "PersistentData"; worked out once per run.
  static const std::string& PersistentDataPath();
  static void RegisterManager(PersistenceManagerComponent* manager);
  static SaveFile* GetCurrentSaveFile();

  /// Asks the manager to write the object under the key (one frame later). The write
  /// serialises the object as it is then; the handle keeps it alive until it has run. The
  /// writing is compiled in the calling file, which includes "engine/serialization/json_fields.hpp".
  template <engine::serialization::Record T>
  static void Save(std::string_view key, std::shared_ptr<const T> object) {
    PersistenceManagerComponent* manager = Manager();
    if (!manager || !object) return;
    std::lock_guard lock(ObjectLock(object.get()));
    HandOver(*manager, key, SaveSource::Live(std::move(object)));
  }
  /// The same for an object whose life is not known here: it is copied under its lock
  /// now, so it may change or go afterwards.
  template <engine::serialization::Record T>
  static void Save(std::string_view key, const T& object) {
    PersistenceManagerComponent* manager = Manager();
    if (!manager) return;
    std::lock_guard lock(ObjectLock(&object));
    HandOver(*manager, key, SaveSource::CopyOf(object));
  }

  /// Runs the action on the current save record, then saves it under the main and the
  /// backup key. Does nothing (the action does not run) while no manager is registered.
  /// The writes read the live record, so changes made after this call in the same frame
  /// are written too.
  static void SaveWithModifications(const std::function<void(SaveFile&)>& action);

  static bool ObjectExists(std::string_view key);
  /// The file's whole text; `fallback` when there is no file under the key.
  static std::optional<std::string> LoadAsEncryptedString(std::string_view key,
                                                          std::optional<std::string> fallback = std::nullopt);

  /// A record from an encoded text; nothing when the text does not decode to one. A stored
  /// count out of its field's range, written with a fraction or as text is clamped to a whole
  /// number of its field (logged), not dropped. Defined in "saved_record_reader.hpp", which
  /// the files that read records back include (the others need no JSON).
  template <engine::serialization::Record T>
  static std::optional<T> DecryptString(std::string_view text);

  /// The record last saved under the key; `fallback` when the file is missing or unreadable.
  template <engine::serialization::Record T>
  static T Load(std::string_view key, T fallback = T{}) {
    const auto text = LoadAsEncryptedString(key);
    if (!text || text->empty()) return fallback;
    auto record = DecryptString<T>(*text);
    return record ? std::move(*record) : std::move(fallback);
  }

  /// Deletes every key of the settings store (and saves it), the whole "PersistentData"
  /// folder, which is then made again empty, and the kept copies of unusable save files.
  static void ClearSaveData();
  /// The same but for the kept copies: the wipe that replaces unusable save files keeps
  /// them for support.
  static void ClearStoredData();

  /// Forgets the manager and the folder path (tests start each game afresh).
  static void Reset();

 private:
  // The stored text with its whole-number fields clamped; text that is no JSON object as it was.
  template <engine::serialization::Record T>
  static std::string ClampedIntegers(const std::string& text);

  static PersistenceManagerComponent* Manager();
  static void HandOver(PersistenceManagerComponent& manager, std::string_view key, SaveSource data);
  /// The lock of an object being handed over; re-entrant, so a save from inside a save works.
  static std::recursive_mutex& ObjectLock(const void* object);

  static inline engine::Ref<PersistenceManagerComponent> s_manager;
};

}  // namespace yolkrise
