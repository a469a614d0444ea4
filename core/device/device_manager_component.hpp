#pragma once

#include "core/runtime/vantrel_behaviour.hpp"

namespace vantrel::device {

/// Turns a press of the device back button (the Escape key) into a call of the most recently
/// added back handler, every frame, while `DeviceManager::IsBackButtonEnabled` holds. A press
/// with no handler is left alone here: the quit confirmation comes with the device dialogs.
class DeviceManagerComponent : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("DeviceManagerComponent")
 public:
  /// One frame's test of the back button; whether a handler was called.
  static bool HandleBackButton();

 protected:
  void Update() override { HandleBackButton(); }
};

}  // namespace vantrel::device
