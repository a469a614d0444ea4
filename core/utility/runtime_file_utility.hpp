#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace vantrel::runtime {

/// File-system operations on full paths, for code that keeps files under the application's
/// persistent-data folder. Failures are logged and answered with none or false.
class RuntimeFileUtility final {
 public:
  using Path = std::filesystem::path;

  RuntimeFileUtility() = delete;

  static Path GetRootDirectory();
  /// The full path of every file directly in the folder (not in sub-folders), sorted; none
  /// when the folder cannot be read.
  static std::optional<std::vector<Path>> GetFiles(const Path& folder);
  /// The path without its last component.
  static Path GetDirectoryPart(const Path& file);
  /// Creates the folder that would hold the file, with any missing parents.
  static void CreateDirectoryFromFile(const Path& file);
  static bool IsDirectoryExist(const Path& folder);
  /// Creates the folder and any missing parents.
  static void CreateDirectory(const Path& folder);
  static bool IsFileExist(const Path& file);
  /// Deletes the file; true also when there was none to delete, false when it could not be
  /// deleted (a folder, a failing file system).
  static bool Delete(const Path& file);
};

}  // namespace vantrel::runtime
