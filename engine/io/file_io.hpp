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

/// Safe writes made together (a file and its backup in one folder): each folder is flushed
/// once, after all of them. Each file is flushed itself before its rename, so until the folder
/// is flushed a power cut can only undo a rename: every file is whole, old or new. The folders
/// are flushed by `Flush` or when the batch goes out of scope.
///
/// A batch for files rewritten often keeps their temporaries as spares: the new file is
/// swapped with the old one in one step, the temporary's name then holds the replaced version,
/// and the next write overwrites that file in place instead of making a file and freeing the
/// old one, which is about half of the kernel's work for a write. A spare that is not a plain
/// file with one name (a link planted there) is removed and made afresh, never written
/// through; a file system that cannot swap gets the plain rename.
class WriteBatch {
 public:
  enum class Temporaries { MadeAfresh, KeptAsSpares };

  explicit WriteBatch(Temporaries temporaries = Temporaries::MadeAfresh) : m_temporaries(temporaries) {}
  ~WriteBatch() { Flush(); }
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;

  void Flush();
  std::size_t FoldersToFlush() const { return m_folders.size(); }
  bool KeepsSpares() const { return m_temporaries == Temporaries::KeptAsSpares; }

  /// A file written in the batch: its folder is flushed at the end (once however many).
  void Note(const std::filesystem::path& file);
  bool Holds(const std::filesystem::path& file) const;

 private:
  Temporaries m_temporaries;
  std::vector<std::filesystem::path> m_folders;
  std::vector<std::filesystem::path> m_files;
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
/// With `batch`, the folder flush is left to it, and its temporaries may be kept as spares.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               std::string_view tempSuffix = ".tmp", WriteBatch* batch = nullptr);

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
