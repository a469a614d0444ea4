#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::models {

/// The files of a model store in a directory: "manifest.xml" and one "<id>.xml" per model.
class ModelStoreFiles {
 public:
  static constexpr std::string_view kManifestFile = "manifest.xml";

  /// The file of the model with this identifier; none unless the identifier is a GUID, so
  /// that no identifier read from a file can lead out of the directory.
  static std::optional<std::filesystem::path> ModelFile(const std::filesystem::path& directory, std::string_view id);
  /// Whether a file name is one the store writes.
  static bool IsStoreFile(std::string_view fileName);
  /// Deletes the store's own files directly inside the directory; other files stay.
  static bool ClearDirectory(const std::filesystem::path& directory);
  /// Replaces the file whole (or leaves it as it was) and logs a failure.
  static bool WriteText(const std::filesystem::path& file, std::string_view text);
};

}  // namespace vantrel::models
