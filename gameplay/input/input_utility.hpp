#pragma once

#include "engine/object/ref.hpp"

namespace yolkrise {

class InputManagerComponent;

/// The game's face of the input manager: the lay-egg control, the release queries, and the
/// global switch with which the game flow and the screen transitions turn input off. Without
/// a registered manager every query answers false and the switch cannot be changed.
class InputUtility {
 public:
  static void Register(InputManagerComponent& manager) { s_manager = &manager; }
  static void EnableInput(bool enabled);
  static bool IsInputEnabled() { return s_inputEnabled; }
  static void ResetInput();
  static bool IsLayEggControlPressed();
  static bool DidReleasePrimaryThisFrame();
  static bool DidReleasePrimaryInPreviousFrames();

  /// No manager, input enabled (tests).
  static void Reset() {
    s_manager = nullptr;
    s_inputEnabled = true;
  }

 private:
  static inline engine::Ref<InputManagerComponent> s_manager;
  static inline bool s_inputEnabled = true;
};

}  // namespace yolkrise
