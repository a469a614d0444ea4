#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Outcome of a file operation: empty `error` on success, else which step failed and why.
struct FileResult {
  std::string error;
  /// A failure while writes were failing already (no whole file has been written since the
  /// first failure): that one was told, once, in the log ("Files cannot be written"), with its
  /// caller's own line; a caller logs a repeated one quietly or not at all.
  bool repeated = false;
  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

/// Folders whose flush after a safe write is put off, so that files written together (a file
/// and its backup in one folder) flush their folder once. Each file is flushed itself before
/// its rename, so until the folder is flushed a power cut can only undo a rename: every file is
/// whole, old or new. The folders are flushed by `Flush` or when this goes out of scope.
class FolderFlushes {
 public:
  FolderFlushes() = default;
  ~FolderFlushes() { Flush(); }
  FolderFlushes(const FolderFlushes&) = delete;
  FolderFlushes& operator=(const FolderFlushes&) = delete;

  /// Notes a folder to flush; one noted already is not noted twice.
  void Add(const std::filesystem::path& folder);
  void Flush();
  std::size_t Count() const { return m_folders.size(); }

 private:
  std::vector<std::filesystem::path> m_folders;
};

/// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the
/// old content or the new one, whole. The bytes go to `path` + `tempSuffix` first, which is
/// written, flushed to the disk and closed (every step checked), then renamed over the
/// target; the folder is synced so the rename itself survives a power cut. On any failure
/// the old file stays as it was and the temporary file is removed. Every file the game writes
/// whole goes through here. The temporary file is made afresh and exclusively, never through a
/// link (a stale one, or a link planted under its name, is removed first); a target that
/// exists and is not a regular file (a device, a pipe, a folder) is refused.
/// @warning Two writers of the same path at once share the temporary name; callers keep
/// writes of one path on one thread.
/// With `flushes`, the folder flush is noted there instead of done at once.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               std::string_view tempSuffix = ".tmp", FolderFlushes* flushes = nullptr);

/// Appends `bytes` to the file, made when missing; a link at `path` is refused, not followed.
FileResult AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Makes every write of `WriteFileAtomically` and `AppendToFile` fail with the error number
/// (ENOSPC for a full disk, EROFS for a read-only folder) until it is set back to 0; for tests
/// of what the game does when nothing can be written. Process-wide, any thread.
void InjectWriteFailure(int errorNumber);

/// Whether a write of `WriteFileAtomically` or `AppendToFile` failed and no whole file has
/// been written since.
bool WritesAreFailing();

/// The whole file as bytes; nothing (with `error` set when given) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
