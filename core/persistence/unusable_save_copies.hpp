#pragma once

#include <filesystem>
#include <string>

namespace yolkrise {

/// Copies of save files that could not be used, kept beside the data folder before a wipe
/// so that support can still look at them. Per file name only the newest few are kept:
/// "NAME.unusable" is the newest, "NAME.unusable.1" the one before, and so on.
class UnusableSaveCopies final {
 public:
  static constexpr int kKeptPerFile = 3;

  UnusableSaveCopies() = delete;

  /// Keeps a copy of the file as the newest of its name, dropping the oldest beyond the few
  /// kept; logs where it went. Nothing when there is no such file.
  static void Keep(const std::filesystem::path& file);
  /// Removes every kept copy (the player's data is being cleared).
  static void RemoveAll();

 private:
  static std::filesystem::path Folder();
  static std::filesystem::path CopyPath(const std::string& fileName, int age);
};

}  // namespace yolkrise
