/*
 * Loads the save record and writes save requests to disk, with at most one pending write per path.
 * Save either queues a request until a valid scene has loaded or enters it in m_pendingData and
 * pendingWriteKeys, which have to stay in step; a routine then calls WritePending on the next
 * frame. WritePending encrypts the data once, writes the due paths that share the same object and
 * passes failures to HoldForRetry, whose routine leads back to WritePending. Pausing or quitting
 * flushes what is pending and makes later saves write at once.
 */
#include "core/persistence/persistence_manager_component.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/logging/log_utility.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/persistence/save_file_hash_validator.hpp"
#include "core/persistence/unusable_save_copies.hpp"
#include "core/storage/json_file_writer.hpp"
#include "core/utility/profiler_utility.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/io/file_io.hpp"
#include "engine/ui/native_dialog.hpp"

namespace yolkrise {

namespace {

using vantrel::runtime::LogUtility;
using vantrel::runtime::ProfilerUtility;
namespace fs = std::filesystem;

// Closes a profiler sample however its scope is left.
struct Sample {
  explicit Sample(std::string_view name) { ProfilerUtility::BeginSample(name); }
  ~Sample() { ProfilerUtility::EndSample(); }
};

// Compared as the invariant culture does for the ASCII letters that Base64 uses.
bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  // This form of std::equal returns false for texts of different length. The cast to unsigned char
  // is needed because tolower is undefined for negative values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// There is no waiting point, so Load runs through without a frame in between.
engine::Routine PersistenceManagerComponent::InitialiseComponent() {
  Load();
  co_return;
}

// Tries the main text first, takes the backup when there is no main text, and ends with a usable
// m_saveFile on each path. Requests left from an earlier load are dropped, not written.
void PersistenceManagerComponent::Load() {
  PersistenceService::RegisterManager(this);
  pendingWriteKeys.clear();
  pendingWriteKeys.reserve(8);
  m_pendingData.clear();
  queuedSaves.clear();
  queuedSaves.reserve(4);
  isSavingEnabled = !holdSavesUntilValidScene;

  const auto mainText = PersistenceService::LoadAsEncryptedString(_YolkriseSaveFileKey);
  const auto backupText = PersistenceService::LoadAsEncryptedString(YolkriseBackupSaveFileKey);
  // From here on, text may be the backup itself, which the comparison of the two further down
  // relies on.
  const auto& text = mainText ? mainText : backupText;

  if (!text) {
    UseNewRecord();
    LogUtility::Verbose("-=-=-=--=->>> CREATED NEW SAVE FILE SINCE THERE IS NO SAVEFILE!!!");
    return;
  }
  // The hash is checked before decryption and only for the chosen text; a mismatch leads straight
  // to a new record.
  if (!SaveFileHashValidator::DoesSaveFileMatchHash(*text)) {
    CreateNewSaveFile();
    LogUtility::Verbose("-=-=-=--=->>> CREATED NEW SAVE FILE DUE TO ORIGINAL SAVE FILE HASH MISMATCH!!!");
    return;
  }
  if (auto record = PersistenceService::DecryptString<::yolkrise::SaveFile>(*text)) {
    m_saveFile = std::make_shared<::yolkrise::SaveFile>(std::move(*record));
    return;
  }
  // Text that has just failed to decrypt is not tried a second time. This also covers a missing
  // main file, where text is the backup.
  if (backupText && SameTextIgnoringCase(*text, *backupText)) {
    CreateNewSaveFile();
    LogUtility::Verbose("-=-=-=--=->>> CREATED NEW SAVE FILE DUE TO BACKUP SAVE FILE FAILED TO LOAD!!!");
    return;
  }
  if (backupText) {
    if (auto record = PersistenceService::DecryptString<::yolkrise::SaveFile>(*backupText)) {
      m_saveFile = std::make_shared<::yolkrise::SaveFile>(std::move(*record));
      // The backup was readable and the main file was not, so the record is saved under both keys
      // to replace the bad main file.
      SaveRecordUnderBothKeys();
      return;
    }
  }
  CreateNewSaveFile();
  LogUtility::Verbose("-=-=-=--=->>> CREATED NEW SAVE FILE TO REPLACE CORRUPTED ORIGINAL AND BACKUP SAVEFILES!!!");
}

void PersistenceManagerComponent::UseNewRecord() {
  m_saveFile = std::make_shared<::yolkrise::SaveFile>();
  SaveRecordUnderBothKeys();
}

// Requests main and backup together, so that both can fall due in the same frame and WritePending
// can write them from one encrypted text.
void PersistenceManagerComponent::SaveRecordUnderBothKeys() {
  PersistenceService::Save(_YolkriseSaveFileKey, SaveFileHandle());
  PersistenceService::Save(YolkriseBackupSaveFileKey, SaveFileHandle());
}

void PersistenceManagerComponent::CreateNewSaveFile() {
  // The copies have to be taken before the stored data is cleared, while there are still files to
  // copy.
  KeepUnusableFiles();
  PersistenceService::ClearStoredData();
  UseNewRecord();
}

void PersistenceManagerComponent::KeepUnusableFiles() const {
  const fs::path folder(PersistenceService::PersistentDataPath());
  for (const std::string& key : {_YolkriseSaveFileKey, YolkriseBackupSaveFileKey}) UnusableSaveCopies::Keep(folder / key);
}

// Takes the newest data for a path and schedules its write; several calls for one path before the
// write end in a single write with the last data.
void PersistenceManagerComponent::Save(const std::string& path, SaveSource data) {
  if (!isSavingEnabled) {
    // Held until saving is enabled; a later request for the same file carries newer data.
    const auto held = std::find_if(queuedSaves.begin(), queuedSaves.end(), [&](const QueuedSave& q) { return q.Path == path; });
    if (held != queuedSaves.end()) {
      held->Data = std::move(data);
    } else {
      queuedSaves.push_back(QueuedSave{path, std::move(data)});
    }
    return;
  }
  m_pendingData[path].data = std::move(data);
  // A write or retry is already scheduled for this path and will pick up the data just stored, so
  // no second routine is started.
  if (std::find(pendingWriteKeys.begin(), pendingWriteKeys.end(), path) != pendingWriteKeys.end()) return;
  pendingWriteKeys.push_back(path);
  // Once the game is pausing or quitting there may be no next frame: what the other
  // components save on the way out (the force-quit flag) is written before they return.
  if (m_writesAtOnce) {
    WritePending(path);
    return;
  }
  // Requests made in the same frame get the same due frame, which lets the first routine to run
  // write the others that share its object.
  m_pendingData[path].dueFrame = FrameCount() + 1;
  StartDeferredWrite(path);
}

std::uint64_t PersistenceManagerComponent::FrameCount() const { return GetGameObject().GetWorld().GetTime().FrameCount(); }

void PersistenceManagerComponent::StartDeferredWrite(const std::string& path) { StartRoutine(DeferredWrite(path)); }

// The path is taken by value because the routine outlives the call that started it.
engine::Routine PersistenceManagerComponent::DeferredWrite(std::string path) {
  co_await engine::NextFrame();
  WritePending(path);
}

// Writes one pending path and any other due path with the same object. Returns the paths it
// attempted, failed ones included; the list is empty if the path has no pending entry. With
// allDue, paths waiting for a later frame or a retry count as due too.
std::vector<std::string> PersistenceManagerComponent::WritePending(const std::string& path, bool allDue) {
  std::vector<std::string> written;
  const auto pending = m_pendingData.find(path);
  if (pending == m_pendingData.end()) return written;  // written early (pause or quit, or beside another file)
  SaveSource data = std::move(pending->second.data);
  // The entry leaves both containers before the write, so a request made from now on counts as new
  // and HoldForRetry can enter the path again.
  m_pendingData.erase(pending);
  pendingWriteKeys.erase(std::remove(pendingWriteKeys.begin(), pendingWriteKeys.end(), path), pendingWriteKeys.end());

  const Sample sample("PersistenceManager.Save " + path);
  const std::string text = Encrypt(data);
  std::vector<std::pair<std::string, SaveSource>> failed;
  {
    // The manager's files are written again and again: their temporaries stay as spares.
    engine::WriteBatch batch(engine::WriteBatch::Temporaries::KeptAsSpares);
    written.push_back(path);
    if (!WriteOne(path, text, batch)) failed.emplace_back(path, std::move(data));
    // The backup is the same record at the same moment: the same text, written now rather
    // than by its own routine later in this frame. A path waiting for a retry keeps its time.
    const std::uint64_t now = allDue ? kNotDue : FrameCount();
    for (std::size_t i = 0; i < pendingWriteKeys.size();) {
      const std::string other = pendingWriteKeys[i];
      const auto entry = m_pendingData.find(other);
      // With main and backup requested in frame 100, both are due in frame 101: the main file's
      // routine writes both, and the backup's routine then finds nothing pending. A path held for
      // retry is due at kNotDue, later than the current frame, so it is passed over unless allDue
      // is set.
      if (entry == m_pendingData.end() || !entry->second.data.SameObjectAs(data) || entry->second.dueFrame > now) {
        ++i;
        continue;
      }
      SaveSource otherData = std::move(entry->second.data);
      m_pendingData.erase(entry);
      // The index stays put, because erasing moves the next key into this position.
      pendingWriteKeys.erase(pendingWriteKeys.begin() + static_cast<std::ptrdiff_t>(i));
      written.push_back(other);
      if (!WriteOne(other, text, batch)) failed.emplace_back(other, std::move(otherData));
    }
    // The folder is flushed before anything else can write: the settings store may drop the
    // replaced digest only once the file it describes is replaced for good.
  }
  // Runs after the batch's scope has closed, since it can start routines and open a dialog.
  for (auto& [failedPath, failedData] : failed) HoldForRetry(failedPath, std::move(failedData));
  return written;
}

// Writes one file and keeps the recorded digest in step with it: the new digest is announced
// before the write, then confirmed on success or withdrawn on failure. Returns false when the file
// was not written.
bool PersistenceManagerComponent::WriteOne(const std::string& path, const std::string& text, engine::WriteBatch& batch) {
  const bool tracksDigest = WriteTracksDigest(path);
  const std::optional<SaveFileHashValidator::Digest> digest =
      tracksDigest ? std::optional<SaveFileHashValidator::Digest>(text) : std::nullopt;
  const bool digestRecorded = digest && SaveFileHashValidator::OnSaveFileWriting(*digest);
  const bool written = WriteText(path, text, batch);
  // A failed write leaves the old file, which the replaced digest describes.
  if (digest) {
    // The withdrawal is sent only if the announcement was accepted; otherwise there is nothing to
    // take back.
    if (written) {
      SaveFileHashValidator::OnSaveFileSaved(*digest);
    } else if (digestRecorded) {
      SaveFileHashValidator::OnSaveFileWriteFailed();
    }
  }
  if (!written) return false;
  // Recovery is reported once the last failing path has been written, not after each one. Clearing
  // the flag lets a later failure show the dialog again.
  if (m_failingPaths.erase(path) > 0 && m_failingPaths.empty()) {
    vantrel::runtime::LogUtility::Warning("Progress is saved again");
    m_toldCannotSave = false;
  }
  return true;
}

// Puts failed data back as pending, starts a timed retry if the path has none scheduled and tells
// the player once per spell of failures.
void PersistenceManagerComponent::HoldForRetry(const std::string& path, SaveSource data) {
  m_failingPaths.insert(path);
  // A newer request made meanwhile carries newer data; the retry writes that one.
  m_pendingData.try_emplace(path, PendingWrite{std::move(data), kNotDue});
  if (std::find(pendingWriteKeys.begin(), pendingWriteKeys.end(), path) == pendingWriteKeys.end()) {
    pendingWriteKeys.push_back(path);
    StartRoutine(RetryWrite(path));
  }
  if (m_toldCannotSave) return;
  m_toldCannotSave = true;
  engine::NativeDialog::Show({std::string(kCannotSaveTitle),
                              "The game cannot write to its data folder (the disk may be full or read-only). Your progress is "
                              "kept while the game runs and saved as soon as writing works again.",
                              {{"OK", {}}},
                              {}});
}

engine::Routine PersistenceManagerComponent::RetryWrite(std::string path) {
  co_await engine::WaitForSecondsRealtime{kRetrySeconds};
  // If this fails again, WritePending reaches HoldForRetry, which starts the next wait, so retries
  // go on until the write succeeds.
  WritePending(path);
}

void PersistenceManagerComponent::FlushPendingWrites() {
  // Each path once: one that fails is held for its retry, not tried again in this loop.
  std::vector<std::string> paths = pendingWriteKeys;
  while (!paths.empty()) {
    // Copied, because the element is erased from the list while the path is still in use.
    const std::string path = paths.front();
    for (const std::string& written : WritePending(path, true))
      paths.erase(std::remove(paths.begin(), paths.end(), written), paths.end());
    // WritePending returns nothing for a path without a pending entry; erasing the path here as
    // well guarantees that the loop ends.
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  }
}

std::string PersistenceManagerComponent::Encrypt(const SaveSource& data) const {
  const Sample sample("PersistenceManager.Encrypt");
  // The JSON text is produced here, when the write runs, not when Save was called.
  return vantrel::security::SaveDataEncoder::Default().Encode(data.ToJsonText());
}

bool PersistenceManagerComponent::WriteText(const std::string& path, const std::string& text,
                                            engine::WriteBatch& batch) const {
  const Sample sample("PersistenceManager.WriteText");
  return vantrel::runtime::JsonFileWriter::WriteText(path, text, &batch);
}

bool PersistenceManagerComponent::IsSaveFilePath(const std::string& path) const {
  // stem() drops the last extension, so with a key of "save" both "save" and "save.tmp" would
  // match, in any folder.
  return fs::path(path).stem().string() == _YolkriseSaveFileKey;
}

// Decides whether writing this path updates the digest: the main save file does, and another file
// with the same stem does only while the main file does not exist.
bool PersistenceManagerComponent::WriteTracksDigest(const std::string& path) const {
  if (!IsSaveFilePath(path)) return false;
  const fs::path folder(PersistenceService::PersistentDataPath());
  if (fs::path(path) == folder / _YolkriseSaveFileKey) return true;
  std::error_code ec;
  // The overload with an error code does not throw; if the check fails it returns false, and the
  // file counts as absent.
  return !fs::exists(folder / _YolkriseSaveFileKey, ec);
}

// Turns saving on at the first scene from the valid list and replays the held requests in their
// order. Later scenes return at the first line.
void PersistenceManagerComponent::HandleSceneLoaded(std::string_view sceneName) {
  if (isSavingEnabled) return;
  if (std::find(_ValidSceneNamesForSaving.begin(), _ValidSceneNamesForSaving.end(), sceneName) ==
      _ValidSceneNamesForSaving.end())
    return;
  // Set before the replay; otherwise Save would put each request back in the queue.
  isSavingEnabled = true;
  std::vector<QueuedSave> held = std::move(queuedSaves);
  queuedSaves.clear();
  for (auto& q : held) Save(q.Path, std::move(q.Data));
}

void PersistenceManagerComponent::OnEnable() {
  if (engine::SceneManager* scenes = engine::SceneManager::Find())
    m_sceneLoadedSubscription = scenes->SubscribeSceneLoaded(
        [this](const engine::SceneInfo& scene, engine::LoadSceneMode) { HandleSceneLoaded(scene.name); });
}

void PersistenceManagerComponent::OnDisable() {
  // Zero stands for no subscription, so disabling twice, or without a scene manager at enable
  // time, does nothing.
  if (m_sceneLoadedSubscription == 0) return;
  if (engine::SceneManager* scenes = engine::SceneManager::Find()) scenes->UnsubscribeSceneLoaded(m_sceneLoadedSubscription);
  m_sceneLoadedSubscription = 0;
}

void PersistenceManagerComponent::OnApplicationPause(bool paused) {
  // Set before the flush and cleared on resume, when saves go back to waiting for the next frame.
  m_writesAtOnce = paused;
  if (paused) FlushPendingWrites();
}

void PersistenceManagerComponent::OnApplicationQuit() {
  // Stays set, so a save requested after this flush is written within its own call.
  m_writesAtOnce = true;
  FlushPendingWrites();
}

}  // namespace yolkrise
