#pragma once

#include <optional>
#include <string>

#include "engine/serialization/json_fwd.hpp"

namespace vantrel {

/// The configuration cache "baboy" of the persistent-data folder: the JSON text of the last
/// delivered remote configuration, read by the local configuration feature at the next
/// start of the same version. Writes go through the safe write (temporary file, then
/// replace) on a worker thread, one at a time: a delivery that arrives while a write runs
/// waits, and of several waiting only the latest is written. Main thread only.
class ConfigCache {
 public:
  static void Write(const engine::serialization::Json& delivered);
  /// Whether a write is running or waiting.
  static bool IsWriting();

 private:
  static void Start(std::string text);

  static inline bool s_writing = false;
  static inline std::optional<std::string> s_waiting;
};

}  // namespace vantrel
