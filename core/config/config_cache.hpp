#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/serialization/json_fwd.hpp"

namespace vantrel {

/// The cache files of delivered remote configuration ("baboy" for the game's own, read by the
/// local configuration feature at the next start of the same version; "VrAppUpdate" for the
/// app-update flights): the JSON text of the last delivery. Writes go through the safe write
/// (temporary file, then replace) on a worker thread, one at a time per file: a delivery that
/// arrives while a write runs waits, and of several waiting only the latest is written. Main
/// thread only.
class ConfigCache {
 public:
  /// Hears whether the delivery is in the file: false when the write failed, or when a later
  /// delivery took its place before it was written.
  using Completion = std::function<void(bool written)>;

  /// Writes the game's configuration cache.
  static void Write(const engine::serialization::Json& delivered, Completion completion = {});
  static void Write(const std::string& path, const engine::serialization::Json& delivered, Completion completion = {});
  /// Whether a write of the game's cache (or of that file) is running or waiting.
  static bool IsWriting();
  static bool IsWriting(const std::string& path);
  /// Forgets the writes under way (their answers still come, to nobody; tests).
  static void Reset() { s_files.clear(); }

 private:
  struct Pending {
    std::string text;
    Completion completion;
  };
  struct File {
    bool writing = false;
    std::optional<Pending> waiting;
  };
  static void Start(const std::string& path, Pending pending);

  static inline std::map<std::string, File> s_files;
};

}  // namespace vantrel
