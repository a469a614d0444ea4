/*
 * Wraps file system calls so that failures come back as a false result, an empty list or a
 * callback argument.
 */
#include "core/storage/file_utility.hpp"

#include <filesystem>
#include <system_error>

#include "core/utility/runtime_file_utility.hpp"

namespace vantrel::runtime {

namespace fs = std::filesystem;

bool FileUtility::CreateDirectory(std::string_view filePath) {
  RuntimeFileUtility::CreateDirectoryFromFile(fs::path(filePath));
  const fs::path folder = fs::path(filePath).parent_path();
  // A bare file name has no parent folder, so there is nothing to create and it counts as success.
  return folder.empty() || RuntimeFileUtility::IsDirectoryExist(folder);
}

std::string FileUtility::RemoveFileName(std::string_view filePath) {
  // Only a forward slash separates here: "save.json" gives an empty string, and "a/b/" comes back
  // unchanged.
  const auto slash = filePath.find_last_of('/');
  return slash == std::string_view::npos ? std::string() : std::string(filePath.substr(0, slash + 1));
}

std::string FileUtility::GetRootDirectory() { return RuntimeFileUtility::GetRootDirectory().string(); }

bool FileUtility::IsFileExist(std::string_view path) { return RuntimeFileUtility::IsFileExist(fs::path(path)); }

bool FileUtility::IsDirectoryExist(std::string_view path) { return RuntimeFileUtility::IsDirectoryExist(fs::path(path)); }

void FileUtility::Delete(std::string_view path, const DeleteCallback& callback) {
  const fs::path file(path);
  std::error_code ec;
  const fs::path folder = file.parent_path();
  // Checked separately because fs::remove reports no error for a missing path, which would make a
  // missing folder look like a successful delete.
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    ec = std::make_error_code(std::errc::no_such_file_or_directory);
  } else if (fs::is_directory(file, ec)) {
    ec = std::make_error_code(std::errc::is_a_directory);
  } else {
    // Asking whether a missing file is a directory can leave an error behind, which must not pass
    // for a failed delete.
    ec.clear();
    fs::remove(file, ec);
  }
  if (!callback) return;
  if (ec) {
    callback(false, std::make_exception_ptr(fs::filesystem_error("cannot delete", file, ec)));
  } else {
    callback(true, nullptr);
  }
}

std::vector<std::string> FileUtility::GetFiles(std::string_view directory) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(directory), ec), end; !ec && it != end; it.increment(ec)) {
    // Has its own error code, so one unreadable entry is skipped without ending the listing.
    std::error_code typeError;
    if (it->is_regular_file(typeError)) files.push_back(it->path().string());
  }
  // A listing that breaks off midway returns nothing, not a partial list.
  if (ec) files.clear();
  return files;
}

}  // namespace vantrel::runtime
