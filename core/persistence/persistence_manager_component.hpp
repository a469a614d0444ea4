#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/persistence/save_source.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/save/save_file.hpp"

namespace engine {
class WriteBatch;
}  // namespace engine

namespace yolkrise {

/// Owns the player's save record for the whole run. At start-up it loads the record from
/// the main save file, falls back to the backup, checks the stored digest, and starts a new
/// record when nothing usable is found. Afterwards it writes whatever the save facade hands
/// it, one frame after the request and once per file however many requests came in that
/// frame; the save record is serialised when its write runs, so the file carries every
/// change made up to then. Nothing is written before the first scene named in `_ValidSceneNamesForSaving`
/// has loaded; requests made before are held (the newest per file) and written then.
///
/// A write that fails (a full disk, a read-only folder) keeps its data in memory and is tried
/// again every `kRetrySeconds` until one succeeds; the player is told once, in a system dialog,
/// that progress cannot be saved.
///
/// It hears of scene loads from the engine's scene manager while enabled; a scene loader
/// that works without one calls `HandleSceneLoaded` itself.
class PersistenceManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                    public vantrel::runtime::IGameComponent,
                                    public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("PersistenceManagerComponent")
 public:
  static constexpr bool holdSavesUntilValidScene = true;
  static constexpr float kRetrySeconds = 2.0f;
  static constexpr std::string_view kCannotSaveTitle = "Progress cannot be saved";

  // Scene data.
  std::string _YolkriseSaveFileKey = "YOLKRISE_SAVE_FILE";
  std::string YolkriseBackupSaveFileKey = "YOLKRISE_SAVE_FILE.bak";
  std::vector<std::string> _ValidSceneNamesForSaving{"GameScene", "MiniGameScene"};

  /// Loads or creates the save record in its first and only step.
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::Persistence;
  }

  /// The current save record; null before the load, never null after it.
  ::yolkrise::SaveFile* SaveFile() const { return m_saveFile.get(); }
  /// The current save record as a handle, for writes that read it when they run.
  std::shared_ptr<const ::yolkrise::SaveFile> SaveFileHandle() const { return m_saveFile; }
  const std::string& GetSaveFileKey() const { return _YolkriseSaveFileKey; }
  bool IsSavingEnabled() const { return isSavingEnabled; }
  /// Full paths whose write is scheduled and not yet done.
  const std::vector<std::string>& PendingWriteKeys() const { return pendingWriteKeys; }

  /// Asks for the data to be written to the full path (the save facade calls this).
  void Save(const std::string& path, SaveSource data);
  /// Asks for the current record to be written under the main and the backup key.
  void SaveRecordUnderBothKeys();
  /// Wipes everything stored and starts a new record, written under both keys.
  void CreateNewSaveFile();
  /// The first load of a valid scene enables saving and writes the held requests.
  void HandleSceneLoaded(std::string_view sceneName);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The last chance on a phone: writes that are due go out now rather than next frame.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Load();
  void UseNewRecord();
  /// Keeps a copy of save files that could not be used beside the data folder, so that a
  /// wipe does not destroy what support might still recover.
  void KeepUnusableFiles() const;
  void StartDeferredWrite(const std::string& path);
  engine::Routine DeferredWrite(std::string path);
  /// Writes the path's pending data, and with it every other pending path of the same object
  /// whose write is due by now (the backup beside the main file): the object is serialised and
  /// encoded once for all of them, and their folder flushed once. `allDue`: every pending path
  /// is due (a pause or the quit writes everything now). Answers the paths it wrote or tried.
  std::vector<std::string> WritePending(const std::string& path, bool allDue = false);
  /// Writes one file of the batch; false when it failed and was held for a retry.
  bool WriteOne(const std::string& path, const std::string& text, engine::WriteBatch& batch);
  void FlushPendingWrites();
  /// Keeps a failed write's data to be written again, and tells the player once.
  void HoldForRetry(const std::string& path, SaveSource data);
  engine::Routine RetryWrite(std::string path);
  std::string Encrypt(const SaveSource& data) const;
  bool WriteText(const std::string& path, const std::string& text, engine::WriteBatch& batch) const;
  bool IsSaveFilePath(const std::string& path) const;
  /// Whether the digest follows this write: it describes the file the next start loads,
  /// the main file, or the backup while there is no main file.
  bool WriteTracksDigest(const std::string& path) const;

  std::shared_ptr<::yolkrise::SaveFile> m_saveFile;
  std::vector<std::string> pendingWriteKeys;
  /// A write asked for and not yet done.
  struct PendingWrite {
    SaveSource data;
    /// The frame its deferred write runs in; a write held for a retry waits for its retry.
    std::uint64_t dueFrame = kNotDue;
  };
  static constexpr std::uint64_t kNotDue = ~std::uint64_t{0};
  std::uint64_t FrameCount() const;

  std::map<std::string, PendingWrite> m_pendingData;
  std::vector<QueuedSave> queuedSaves;
  /// From a pause until the resume, and from the quit on: saves are written when asked for.
  bool m_writesAtOnce = false;
  bool isSavingEnabled = !holdSavesUntilValidScene;
  int m_sceneLoadedSubscription = 0;
  /// Paths whose last write failed; the player was told while any is left.
  std::set<std::string> m_failingPaths;
  bool m_toldCannotSave = false;
};

template <class V>
void Fields(V& v, PersistenceManagerComponent& c) {
  v("_YolkriseSaveFileKey", c._YolkriseSaveFileKey);
  v("YolkriseBackupSaveFileKey", c.YolkriseBackupSaveFileKey);
  v("_ValidSceneNamesForSaving", c._ValidSceneNamesForSaving);
}

}  // namespace yolkrise
