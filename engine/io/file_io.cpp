#include "engine/io/file_io.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/log/log.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

std::atomic<int> g_injectedWriteFailure{0};
// Whether writes are failing: a full disk or a read-only folder fails every write, many a
// second, and says so once, when the first one fails. Only a whole file written afresh ends
// it: an append to a file that exists can still work in a folder where nothing can be made.
std::atomic<bool> g_writesFailing{false};

FileResult Noted(FileResult result, bool wholeFile) {
  if (result.Ok()) {
    if (wholeFile && g_writesFailing.exchange(false)) Log::Info("Files can be written again");
    return result;
  }
  result.repeated = g_writesFailing.exchange(true);
  if (!result.repeated)
    Log::Warning("Files cannot be written (" + result.error +
                 "); the game plays on, keeps in memory what it could not save and writes it once writing works again");
  return result;
}

std::string Failure(const char* step, const std::filesystem::path& path, int err) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(err);
}

// write(2) may write less than asked or be interrupted; loop until everything is out.
bool WriteAll(int fd, std::string_view bytes, int& err) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    if (n == 0) {
      err = EIO;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename durable. A folder that cannot be opened or synced (some file systems
// refuse) does not make the write fail: the data itself is already on the disk.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

namespace {

// A spare left by the last write of `path` (a temporary kept as a spare), opened to be written
// over; -1 when there is none to use. Only a plain file with this one name is used: anything
// else there (a link planted, a pipe, a folder) is removed, so that the write makes the file
// afresh and never writes through it.
int OpenSpare(const std::filesystem::path& temp) {
  struct stat named{};
  if (::lstat(temp.c_str(), &named) != 0) return -1;
  if (S_ISREG(named.st_mode) && named.st_nlink == 1) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened{};
    if (fd >= 0 && ::fstat(fd, &opened) == 0 && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev &&
        S_ISREG(opened.st_mode) && opened.st_nlink == 1)
      return fd;
    if (fd >= 0) ::close(fd);
  }
  ::unlink(temp.c_str());
  return -1;
}

// Puts the temporary in the target's place in one step. With a spare kept, the two are swapped,
// so the temporary's name holds the replaced file for the next write to overwrite.
bool PutInPlace(const std::filesystem::path& temp, const std::filesystem::path& path, bool swap) {
  if (swap && ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) return true;
  // No target to swap with, or a file system that cannot swap: the plain rename.
  if (swap && errno != ENOENT && errno != EINVAL && errno != ENOSYS) return false;
  return ::rename(temp.c_str(), path.c_str()) == 0;
}

FileResult WriteWhole(const std::filesystem::path& path, std::string_view bytes, std::string_view tempSuffix,
                      WriteBatch* batch) {
  std::filesystem::path temp = path;
  temp += std::string(tempSuffix);
  if (const int injected = g_injectedWriteFailure.load()) return {Failure("cannot write", temp, injected)};

  // A device, a pipe or a folder at the target is not a file of ours to replace (a link to a
  // regular file is: the rename replaces the link, not what it points at).
  struct stat target{};
  const bool targetExists = ::stat(path.c_str(), &target) == 0;
  if (targetExists && !S_ISREG(target.st_mode)) return {"cannot replace " + path.string() + ": not a regular file"};
  const bool keepSpare = batch && batch->KeepsSpares();
  // The spare may be written over only once the swap that put it there is on the disk.
  if (keepSpare && batch->Holds(path)) batch->Flush();
  int fd = keepSpare ? OpenSpare(temp) : -1;
  const bool overSpare = fd >= 0;
  if (!overSpare) {
    // The temporary is ours alone: it is made exclusively, never through a link; a stale one
    // (or a link planted under its name) is removed and the file made again.
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    fd = ::open(temp.c_str(), kCreate, 0644);
    if (fd < 0 && errno == EEXIST) {
      ::unlink(temp.c_str());
      fd = ::open(temp.c_str(), kCreate, 0644);
    }
    if (fd < 0) return {Failure("cannot create", temp, errno)};
  }

  int err = 0;
  std::string failure;
  if (!WriteAll(fd, bytes, err)) {
    failure = Failure("cannot write", temp, err);
  } else if (overSpare && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    failure = Failure("cannot write", temp, errno);
  } else if (::fsync(fd) != 0) {
    failure = Failure("cannot flush", temp, errno);
  }
  // close is checked too: on network file systems it is where a late write error shows.
  if (::close(fd) != 0 && failure.empty()) failure = Failure("cannot close", temp, errno);
  if (failure.empty() && !PutInPlace(temp, path, keepSpare && targetExists)) failure = Failure("cannot replace", path, errno);
  if (!failure.empty()) {
    ::unlink(temp.c_str());
    return {failure};
  }
  if (batch) {
    batch->Note(path);
  } else {
    SyncFolder(path.parent_path());
  }
  return {};
}

FileResult Append(const std::filesystem::path& path, std::string_view bytes) {
  if (const int injected = g_injectedWriteFailure.load()) return {Failure("cannot write", path, injected)};
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return {Failure("cannot open", path, errno)};
  int err = 0;
  std::string failure;
  if (!WriteAll(fd, bytes, err)) failure = Failure("cannot write", path, err);
  if (::close(fd) != 0 && failure.empty()) failure = Failure("cannot close", path, errno);
  return {failure};
}

}  // namespace

void WriteBatch::Note(const std::filesystem::path& file) {
  m_files.push_back(file);
  const std::filesystem::path folder = file.parent_path();
  if (std::find(m_folders.begin(), m_folders.end(), folder) == m_folders.end()) m_folders.push_back(folder);
}

bool WriteBatch::Holds(const std::filesystem::path& file) const {
  return std::find(m_files.begin(), m_files.end(), file) != m_files.end();
}

void WriteBatch::Flush() {
  for (const auto& folder : m_folders) SyncFolder(folder);
  m_folders.clear();
  m_files.clear();
}

FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string_view tempSuffix,
                               WriteBatch* batch) {
  return Noted(WriteWhole(path, bytes, tempSuffix, batch), true);
}

FileResult AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
  return Noted(Append(path, bytes), false);
}

bool WritesAreFailing() { return g_writesFailing.load(); }

void InjectWriteFailure(int errorNumber) { g_injectedWriteFailure.store(errorNumber); }

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = Failure("cannot open", path, errno ? errno : ENOENT);
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) {
    if (error) *error = Failure("cannot read", path, errno ? errno : EIO);
    return std::nullopt;
  }
  return std::move(out).str();
}

namespace {

// A write failure a test injected does not reach the next one.
const StaticReset kReset{[] {
  InjectWriteFailure(0);
  g_writesFailing.store(false);
}};

}  // namespace

}  // namespace engine
