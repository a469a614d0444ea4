/*
 * Wraps std::filesystem so that failures become log entries or plain return values instead of
 * filesystem exceptions. Listing catches the exception, while the other disk operations use the
 * error_code overloads. Creating the folder for a file goes through the path split, the existence
 * check and the folder creation in turn.
 */
#include "core/utility/runtime_file_utility.hpp"

#include <algorithm>
#include <system_error>

#include "core/logging/log_utility.hpp"
#include "engine/io/file_io.hpp"
#include "engine/platform/paths.hpp"

namespace vantrel::runtime {

namespace fs = std::filesystem;

RuntimeFileUtility::Path RuntimeFileUtility::GetRootDirectory() { return engine::Paths::PersistentDataPath(); }

std::optional<std::vector<RuntimeFileUtility::Path>> RuntimeFileUtility::GetFiles(const Path& folder) {
  try {
    std::vector<Path> files;
    // Opening or advancing the iterator throws when the folder is missing or unreadable; the catch
    // below turns that into nullopt, which differs from the empty list of an empty folder.
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration order is unspecified, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
  } catch (const fs::filesystem_error& e) {
    LogUtility::Exception(e);
    return std::nullopt;
  }
}

RuntimeFileUtility::Path RuntimeFileUtility::GetDirectoryPart(const Path& file) { return file.parent_path(); }

void RuntimeFileUtility::CreateDirectoryFromFile(const Path& file) {
  const Path folder = GetDirectoryPart(file);
  // A bare file name such as "a.txt" has an empty parent, and there is nothing to create for it.
  if (!folder.empty() && !IsDirectoryExist(folder)) CreateDirectory(folder);
}

bool RuntimeFileUtility::IsDirectoryExist(const Path& folder) {
  std::error_code ec;
  // An error while querying also reads as false.
  return fs::is_directory(folder, ec);
}

void RuntimeFileUtility::CreateDirectory(const Path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // While no file can be written (a full disk, a data folder that is a file) the write that
  // follows fails too and the failure has been told once: every folder made on the way is not.
  if (ec && !engine::WritesAreFailing()) LogUtility::Exception(fs::filesystem_error("CreateDirectory", folder, ec));
}

bool RuntimeFileUtility::IsFileExist(const Path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

bool RuntimeFileUtility::Delete(const Path& file) {
  std::error_code ec;
  // fs::remove would delete an empty folder, so folders are refused before it is reached.
  if (fs::is_directory(file, ec)) {
    LogUtility::Exception(fs::filesystem_error("Delete", file, std::make_error_code(std::errc::is_a_directory)));
    return false;
  }
  // Removing a missing file sets no error, which is why that case ends in true.
  fs::remove(file, ec);
  if (ec) {
    LogUtility::Exception(fs::filesystem_error("Delete", file, ec));
    return false;
  }
  return true;
}

}  // namespace vantrel::runtime
