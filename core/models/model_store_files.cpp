/*
 * Maps model identifiers to file names in a store directory, clears the store's files and writes
 * their text. ModelFile and IsStoreFile share one naming rule, a GUID followed by the extension,
 * so ClearDirectory recognises the names that ModelFile builds. Failures are logged and returned
 * as false.
 */
#include "core/models/model_store_files.hpp"

#include <system_error>

#include "core/models/guid.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"

namespace vantrel::models {

namespace {

constexpr std::string_view kModelExtension = ".xml";

}  // namespace

std::optional<std::filesystem::path> ModelStoreFiles::ModelFile(const std::filesystem::path& directory,
                                                                std::string_view id) {
  if (!IsGuid(id)) return std::nullopt;
  return directory / (std::string(id) + std::string(kModelExtension));
}

bool ModelStoreFiles::IsStoreFile(std::string_view fileName) {
  if (fileName == kManifestFile) return true;
  // A name no longer than the extension has no identifier: ".xml" alone is refused here, before
  // the subtraction below.
  if (fileName.size() <= kModelExtension.size() || !fileName.ends_with(kModelExtension)) return false;
  return IsGuid(fileName.substr(0, fileName.size() - kModelExtension.size()));
}

bool ModelStoreFiles::ClearDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  // A missing directory sets the error here, so the loop is skipped and the result is false.
  std::filesystem::directory_iterator it(directory, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::filesystem::path& file = it->path();
    // A separate code, so an entry whose kind cannot be read is skipped without ending the walk.
    std::error_code kindError;
    if (!it->is_regular_file(kindError) || !IsStoreFile(file.filename().string())) continue;
    std::filesystem::remove(file, error);
  }
  if (error) {
    engine::Log::Error("Failed to clear the model store in '" + directory.string() + "': " + error.message());
    return false;
  }
  return true;
}

bool ModelStoreFiles::WriteText(const std::filesystem::path& file, std::string_view text) {
  const engine::FileResult result = engine::WriteFileAtomically(file, text);
  if (!result) engine::Log::Error("Failed to write model store file '" + file.string() + "': " + result.error);
  return result.Ok();
}

}  // namespace vantrel::models
