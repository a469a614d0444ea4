#pragma once

#include <cstdint>

namespace yolkrise {

/// The running checkpoint index of the level being played, the checkpoint triggers'
/// `CurrentCheckpointIndex`. It lives with the level progression, which presets it to the
/// saved checkpoint, below the level pieces whose checkpoints count on from it.
class RunningCheckpointIndex final {
 public:
  RunningCheckpointIndex() = delete;

  static std::int32_t Get() { return s_index; }
  static void Set(std::int32_t index) { s_index = index; }

 private:
  static inline std::int32_t s_index = 0;
};

}  // namespace yolkrise
