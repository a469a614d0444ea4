#pragma once

#include <cstdint>

#include "engine/object/ref.hpp"

namespace yolkrise {

class GameplayAnimationManagerComponent;

/// The facade of the score-gain popups; nothing shows while no manager is registered.
class GameplayAnimationService {
 public:
  static void Register(GameplayAnimationManagerComponent* manager);
  /// At the end of every scoring event, with its points.
  static void PlayerScored(std::int32_t points);

 private:
  static inline engine::Ref<GameplayAnimationManagerComponent> s_manager;
};

}  // namespace yolkrise
