/*
 * Puts a native yes/no dialog on a scene object of its own and turns its textual answer into an
 * integer event. Create copies the texts in before Show hands them to the popup handler, and the
 * answer comes back later through OnDialogButtonPressed. All dialogs raise one shared event that
 * carries only the index, so a handler cannot tell which dialog was answered.
 */
#include "core/device/android_dialog.hpp"

#include <charconv>
#include <cstdint>

#include "core/device/native_android_popup_handler.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel::device {

namespace {
// The handlers a test added go with the test.
const engine::StaticReset kAndroidDialogReset{&AndroidDialog::Reset};
}  // namespace

AndroidDialog* AndroidDialog::Create(const std::string& title, const std::string& message) {
  return Create(title, message, "Yes", "No");
}

AndroidDialog* AndroidDialog::Create(const std::string& title, const std::string& message, const std::string& yesText,
                                     const std::string& noText) {
  engine::World* world = engine::World::TryCurrent();
  if (!world) {
    engine::Log::Warning("A native dialog needs a running world: \"" + title + "\" is not shown");
    return nullptr;
  }
  auto& dialog = world->CreateGameObject(std::string(kObjectName)).AddComponent<AndroidDialog>();
  dialog.Title = title;
  dialog.Message = message;
  dialog.YesButtonText = yesText;
  dialog.NoButtonText = noText;
  dialog.Show();
  return &dialog;
}

void AndroidDialog::Show() { NativeAndroidPopupHandler::ShowDialog(Title, Message, YesButtonText, NoButtonText); }

void AndroidDialog::OnDialogButtonPressed(std::string_view answer) {
  // The first valid answer switches the object off below, so this check makes a second one a
  // no-op.
  if (!GetGameObject().ActiveInHierarchy()) return;
  std::int16_t index = 0;
  const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), index);
  // Both tests are needed: "40000" overflows the 16-bit index, while "1x" parses as 1 but stops
  // before the end.
  if (error != std::errc() || end != answer.data() + answer.size()) {
    engine::Log::Warning("A native dialog answered \"" + std::string(answer) + "\", not a button index; dropped");
    return;
  }
  s_buttonPressed.Raise(index);
  GetGameObject().SetActive(false);
}

}  // namespace vantrel::device
