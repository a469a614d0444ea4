#pragma once

#include <filesystem>

namespace engine {

/// The folders the platform gives the game.
///
/// The persistent-data folder holds everything the game writes (settings, save files,
/// caches): `$XDG_DATA_HOME/yolkrise`, or `~/.local/share/yolkrise`, unless the application
/// sets another one (`--data-dir`). The streaming-assets folder holds the shipped data; it is
/// the source tree's `assets/` unless the application sets another one. Both may be read
/// from any thread.
class Paths {
 public:
  static std::filesystem::path PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);

  static std::filesystem::path StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::filesystem::path path);

  /// Back to the platform defaults (for tests).
  static void Reset();
};

}  // namespace engine
