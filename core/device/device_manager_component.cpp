/*
 * Routes the back key through a fixed order of takers and ends the run when the player confirms
 * quitting. Quit is reached from two places: the OK button of the quit popup, and the shared
 * AndroidDialog event, which is listened to only between OnEnable and OnDisable.
 */
#include "core/device/device_manager_component.hpp"

#include "core/device/android_dialog.hpp"
#include "core/device/back_button_handlers.hpp"
#include "core/facades/device_manager.hpp"
#include "core/facades/localisation_service.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/application_quit.hpp"
#include "engine/ui/native_dialog.hpp"

namespace vantrel::device {

namespace {
using DialogHandler = runtime::Event<int>::Handler;

void Quit() {
  engine::Log::Info("The player chose to quit");
  engine::ApplicationQuit::Request();
}
}  // namespace

bool DeviceManagerComponent::HandleBackButton() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return false;
  // A system dialog sits over the game and takes the back key first, whatever the game allows.
  if (engine::NativeDialog::Cancel()) return true;
  if (!DeviceManager::IsBackButtonEnabled()) return false;
  // CallLast removes what it called, so successive presses work down the list, and the quit popup
  // comes up only once the list is empty.
  if (BackButtonHandlers::CallLast()) return true;
  ShowQuitPopup();
  return true;
}

void DeviceManagerComponent::ShowQuitPopup() {
  using yolkrise::LocalisationService;
  // The cancel button carries a null action, so only OK leads to Quit.
  engine::NativeDialog::Show({LocalisationService::Localise(kQuitTitleKey),
                              LocalisationService::Localise(kQuitMessageKey),
                              {{LocalisationService::Localise(kQuitOkKey), &Quit},
                               {LocalisationService::Localise(kQuitCancelKey), nullptr}},
                              nullptr});
}

void DeviceManagerComponent::OnEnable() {
  AndroidDialog::OnDialogButtonPressedDelegate().Add(
      DialogHandler::Bind<&DeviceManagerComponent::HandleDialogButtonPressed>(this));
}

// Binds the same method and instance as OnEnable, so that Remove names the handler added there.
void DeviceManagerComponent::OnDisable() {
  AndroidDialog::OnDialogButtonPressedDelegate().Remove(
      DialogHandler::Bind<&DeviceManagerComponent::HandleDialogButtonPressed>(this));
}

void DeviceManagerComponent::HandleDialogButtonPressed(int index) {
  // Index 0 is the yes button of any AndroidDialog, whatever it asked; other indexes leave the
  // game running.
  if (index == 0) Quit();
}

}  // namespace vantrel::device
