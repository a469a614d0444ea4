#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::runtime {

/// File and folder operations of the game. None of them throws.
class FileUtility final {
 public:
  FileUtility() = delete;

  /// Called after a deletion: whether it succeeded, and the failure when it did not.
  using DeleteCallback = std::function<void(bool success, std::exception_ptr failure)>;

  /// Creates the folder that holds `filePath`, with any missing parents; false when it
  /// cannot be created.
  static bool CreateDirectory(std::string_view filePath);
  /// The path without its last component, the trailing separator kept ("a/b/c" → "a/b/").
  static std::string RemoveFileName(std::string_view filePath);
  static std::string GetRootDirectory();
  static bool IsFileExist(std::string_view path);
  static bool IsDirectoryExist(std::string_view path);
  /// Deletes the file. A missing file in an existing folder counts as deleted.
  static void Delete(std::string_view path, const DeleteCallback& callback = nullptr);
  /// The paths of the files directly in the folder; empty when it cannot be listed.
  static std::vector<std::string> GetFiles(std::string_view directory);
};

}  // namespace vantrel::runtime
