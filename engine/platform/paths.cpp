/*
 * Keeps two folder paths, one for written data and one for shipped assets, in a single state
 * object whose mutex every access takes. The written-data path is worked out on first read and
 * then remembered, while the assets fallback is supplied anew on each read.
 */
#include "engine/platform/paths.hpp"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

struct PathState {
  std::mutex mutex;
  std::optional<std::filesystem::path> persistent;
  std::optional<std::filesystem::path> assets;
};

// Built on first call, so it is ready even when reached during static initialisation.
PathState& State() {
  static PathState state;
  return state;
}

std::filesystem::path DefaultPersistentDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable set to an empty string counts as unset and falls through to the next choice.
  if (xdg && *xdg) return std::filesystem::path(xdg) / "yolkrise";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "yolkrise";
  return std::filesystem::current_path() / "yolkrise-data";
}

}  // namespace

std::filesystem::path Paths::PersistentDataPath() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.persistent) s.persistent = DefaultPersistentDataPath();
  // Returned by value, because a reference would be read after the lock is released.
  return *s.persistent;
}

void Paths::SetPersistentDataPath(std::filesystem::path path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.persistent = std::move(path);
}

std::filesystem::path Paths::StreamingAssetsPath() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.assets ? *s.assets : std::filesystem::path(YOLKRISE_ASSETS_DIR);
}

void Paths::SetStreamingAssetsPath(std::filesystem::path path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.assets = std::move(path);
}

void Paths::Reset() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.persistent.reset();
  s.assets.reset();
}

namespace {

// Tests point the folders elsewhere; between them they go back to the defaults.
const StaticReset kReset{&Paths::Reset};

}  // namespace

}  // namespace engine
