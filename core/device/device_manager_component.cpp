#include "core/device/device_manager_component.hpp"

#include "core/device/back_button_handlers.hpp"
#include "core/facades/device_manager.hpp"
#include "engine/input/input.hpp"

namespace vantrel::device {

bool DeviceManagerComponent::HandleBackButton() {
  if (!DeviceManager::IsBackButtonEnabled() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return false;
  return BackButtonHandlers::CallLast();
}

}  // namespace vantrel::device
