#pragma once

#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/scene/callback.hpp"

namespace vantrel::device {

/// Lets an object (in practice every shown popup) answer the device back button: while its
/// listener is on, a press raises `BackButtonPressedEvent`, whose handlers the template wires.
/// The listener goes on and off with the component, and the popup service switches it on
/// each time it shows the popup, because a handler answers one press only.
class DeviceButtonComponent : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("DeviceButtonComponent")
 public:
  void EnableDeviceButtonListener();
  void DisableDeviceButtonListener();
  /// Raises the event (the back button was pressed for this object).
  void HandleBackButtonPressed();

  std::vector<engine::Callback<>> BackButtonPressedEvent;

  template <class V>
  friend void Fields(V& v, DeviceButtonComponent& c) {
    v("BackButtonPressedEvent", c.BackButtonPressedEvent);
  }

 protected:
  void OnEnable() override { EnableDeviceButtonListener(); }
  void OnDisable() override { DisableDeviceButtonListener(); }
  void OnDestroy() override { DisableDeviceButtonListener(); }
};

}  // namespace vantrel::device
