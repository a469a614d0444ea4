#pragma once

#include "core/runtime/vantrel_behaviour.hpp"

namespace vantrel::device {

/// The device back button (the Escape key) for the whole game, tested every frame while
/// `DeviceManager::IsBackButtonEnabled` holds: a press calls the most recently added back
/// handler (the popup shown last), and with none added asks whether to quit, with a new
/// native dialog each time: OK ends the run, cancel only closes the dialog. A native dialog
/// already open takes the press first. While enabled it also quits when an `AndroidDialog`
/// is answered with its first button.
class DeviceManagerComponent : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("DeviceManagerComponent")
 public:
  static constexpr const char* kQuitTitleKey = "quitpopup.title";
  static constexpr const char* kQuitMessageKey = "quitpopup.message";
  static constexpr const char* kQuitOkKey = "quitpopup.ok";
  static constexpr const char* kQuitCancelKey = "quitpopup.cancel";

  /// One frame's test of the back button; whether the press was answered.
  static bool HandleBackButton();
  /// Shows the quit confirmation.
  static void ShowQuitPopup();

 protected:
  void Update() override { HandleBackButton(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleDialogButtonPressed(int index);
};

}  // namespace vantrel::device
