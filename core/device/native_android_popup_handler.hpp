#pragma once

#include <string>

namespace vantrel::device {

/// The native two-button dialog of the platform's popup package. The answer comes back as the
/// native side sends it: the pressed button's index as decimal text ("0" the yes button, "1"
/// the no button; the back key answers "1"), delivered to the `AndroidDialog` on the object
/// named `AndroidDialog::kObjectName`. Here the dialog is the platform's system dialog
/// (`engine::NativeDialog`): queued behind an open one, answered by a tap, the back key or a
/// scripted press. Main thread.
class NativeAndroidPopupHandler {
 public:
  static void ShowDialog(const std::string& title, const std::string& message, const std::string& yesText,
                         const std::string& noText);
};

}  // namespace vantrel::device
