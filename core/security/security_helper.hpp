#pragma once

#include <cstdint>

#include "engine/object/ref.hpp"

namespace yolkrise {

class SecurityManagerComponent;

/// Hands the run's masking multiplier to the coin manager and the score service.
class SecurityHelper final {
 public:
  SecurityHelper() = delete;

  static void RegisterManager(SecurityManagerComponent* manager);
  /// The registered manager's multiplier; 1 while none is registered, after it was
  /// destroyed, or before it has drawn, so that callers may always divide by it.
  static std::int32_t RandomMultiplier();

 private:
  static inline engine::Ref<SecurityManagerComponent> s_manager;
};

}  // namespace yolkrise
