/*
 * Registers the component's own address as owner; the stored lambda captures this, so the listener
 * must be off before the component is destroyed.
 */
#include "core/device/device_button_component.hpp"

#include "core/device/back_button_handlers.hpp"

namespace vantrel::device {

void DeviceButtonComponent::EnableDeviceButtonListener() {
  BackButtonHandlers::Add(this, [this] { HandleBackButtonPressed(); });
}

void DeviceButtonComponent::DisableDeviceButtonListener() { BackButtonHandlers::Remove(this); }

void DeviceButtonComponent::HandleBackButtonPressed() { engine::InvokeAll(BackButtonPressedEvent); }

}  // namespace vantrel::device
