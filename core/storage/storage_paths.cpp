/*
 * Builds storage paths as strings from the platform's persistent-data folder.
 */
#include "core/storage/storage_paths.hpp"

#include <filesystem>

#include "engine/platform/paths.hpp"

namespace vantrel::runtime {

std::string StoragePaths::RootDirectory() { return engine::Paths::PersistentDataPath().string(); }

std::string StoragePaths::CombinePath(std::string_view first, std::string_view second) {
  // An absolute second part replaces the first instead of being appended.
  return (std::filesystem::path(first) / std::filesystem::path(second)).string();
}

}  // namespace vantrel::runtime
