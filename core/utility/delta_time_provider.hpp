#pragma once

namespace vantrel::runtime {

class DeltaTimeProvider final {
 public:
  DeltaTimeProvider() = delete;

  /// The engine's scaled seconds since the previous frame; 0 without a running world.
  static float DeltaTime();
};

}  // namespace vantrel::runtime
