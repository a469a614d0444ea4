#include "core/device/native_android_popup_handler.hpp"

#include "core/device/android_dialog.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/native_dialog.hpp"

namespace vantrel::device {

namespace {

// The native side answers the receiver by name, as the platform's bridge does: whatever
// object of that name is there then hears it, none when it is gone.
void SendAnswer(const char* answer) {
  engine::World* world = engine::World::TryCurrent();
  engine::GameObject* receiver = world ? world->FindGameObject(AndroidDialog::kObjectName) : nullptr;
  AndroidDialog* dialog = receiver ? receiver->GetComponent<AndroidDialog>() : nullptr;
  if (!dialog) {
    engine::Log::Info(std::string("The native dialog's answer ") + answer + " found no " +
                      std::string(AndroidDialog::kObjectName));
    return;
  }
  dialog->OnDialogButtonPressed(answer);
}

}  // namespace

void NativeAndroidPopupHandler::ShowDialog(const std::string& title, const std::string& message,
                                           const std::string& yesText, const std::string& noText) {
  engine::NativeDialog::Show({title, message, {{yesText, [] { SendAnswer("0"); }}, {noText, [] { SendAnswer("1"); }}},
                              [] { SendAnswer("1"); }});
  engine::Log::Info("NativeAndroidPopupHandler : ShowDialog called");
}

}  // namespace vantrel::device
