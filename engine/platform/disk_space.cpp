#include "engine/platform/disk_space.hpp"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/platform/paths.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

std::mutex s_mutex;
std::optional<std::int64_t> s_override;

// The data folder may not exist yet on a first run; its nearest existing parent lies on
// the same file system.
std::filesystem::path ExistingFolder(std::filesystem::path folder) {
  std::error_code error;
  while (!folder.empty() && !std::filesystem::exists(folder, error) && folder != folder.parent_path())
    folder = folder.parent_path();
  return folder.empty() ? std::filesystem::path("/") : folder;
}

}  // namespace

std::int64_t DiskSpace::AvailableKiB(bool /*externalStorage*/) {
  {
    std::lock_guard lock(s_mutex);
    if (s_override) return *s_override;
  }
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(ExistingFolder(Paths::PersistentDataPath()), error);
  if (error) return 0;
  return static_cast<std::int64_t>(space.available / 1024);
}

void DiskSpace::SetOverride(std::optional<std::int64_t> availableKiB) {
  std::lock_guard lock(s_mutex);
  s_override = availableKiB;
}

namespace {

// A stood-in free space goes back to the disk's.
const StaticReset kReset{[] { DiskSpace::SetOverride(std::nullopt); }};

}  // namespace

}  // namespace engine
