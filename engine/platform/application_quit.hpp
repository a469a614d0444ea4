#pragma once

#include "engine/statics/static_slot.hpp"

namespace engine {

/// The game's own way out: a request to end the run that the frame loop honours after the
/// frame in which it was made, as closing the window does, so the frame that asked still
/// finishes and every component hears `OnApplicationQuit` on the way down. Main thread.
class ApplicationQuit {
 public:
  static void Request() { s_requested = true; }
  static bool IsRequested() { return s_requested; }

 private:
  static inline StaticSlot<bool> s_requested{false};
};

}  // namespace engine
