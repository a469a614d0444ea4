#include "core/device/device_manager_component.hpp"

#include "core/device/back_button_handlers.hpp"
#include "core/facades/device_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/native_dialog.hpp"

namespace vantrel::device {

bool DeviceManagerComponent::HandleBackButton() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return false;
  // A system dialog sits over the game and takes the back key first, whatever the game allows.
  if (engine::NativeDialog::Cancel()) return true;
  if (!DeviceManager::IsBackButtonEnabled()) return false;
  return BackButtonHandlers::CallLast();
}

}  // namespace vantrel::device
