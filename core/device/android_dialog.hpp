#pragma once

#include <string>
#include <string_view>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace vantrel::device {

/// A native two-button dialog owned by a scene object: `Create` makes the object, shows the
/// dialog, and the native answer raises `OnDialogButtonPressedDelegate` with the pressed
/// button's index (0 yes, 1 no), once, after which the object is switched off (not destroyed).
class AndroidDialog : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("AndroidDialog")
 public:
  static constexpr std::string_view kObjectName = "AndroidDialogPopup";

  /// Every dialog's answers, by button index.
  static runtime::Event<int>& OnDialogButtonPressedDelegate() { return s_buttonPressed; }

  /// "Yes" and "No" as the button texts.
  static AndroidDialog* Create(const std::string& title, const std::string& message);
  /// A new object "AndroidDialogPopup" with the dialog in the current world, shown; null
  /// without a world.
  static AndroidDialog* Create(const std::string& title, const std::string& message, const std::string& yesText,
                               const std::string& noText);

  void Show();
  /// The native side's answer: the index as decimal text. Taken only while the object is
  /// active; a text that is not a 16-bit whole number is logged and dropped.
  void OnDialogButtonPressed(std::string_view answer);

  std::string Title;
  std::string Message;
  std::string YesButtonText;
  std::string NoButtonText;

  /// No handlers (tests).
  static void Reset() { s_buttonPressed.RemoveAll(); }

 private:
  static inline runtime::Event<int> s_buttonPressed;
};

}  // namespace vantrel::device
