#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/system_overlay.hpp"

namespace engine {

/// The platform's system dialog: a title, a message and up to three buttons, each with its
/// action. Closing it without a button (the back key) runs its cancel action instead, so
/// every dialog ends in exactly one action. Dialogs shown while one is open wait behind it.
///
/// The desktop stand-in logs each dialog it opens and draws the open one over the game when
/// a world exists; it stays until answered: a tap on a button, `Press`, or `Cancel` (the back
/// key). Headless runs and tests may have every dialog answered at once (`SetAutoPress`).
/// Main thread.
class NativeDialog {
 public:
  static constexpr std::size_t kMaxButtons = 3;

  struct Button {
    std::string Label;
    std::function<void()> Action;
  };
  struct Dialog {
    std::string Title;
    std::string Message;
    std::vector<Button> Buttons;
    std::function<void()> OnCancel;
  };

  /// Opens the dialog, or queues it behind the open one. Buttons past the third are dropped
  /// with a log line.
  static void Show(Dialog dialog);
  /// The dialog on screen; none while none is open.
  static const Dialog* Current();
  /// Presses the button of the open dialog at that index, or with that label: the dialog
  /// closes, then the action runs. False (nothing happens) when there is no such button.
  static bool Press(std::size_t index);
  static bool Press(std::string_view label);
  /// Closes the open dialog without a button and runs its cancel action; false when none is open.
  static bool Cancel();
  /// Takes the open dialog away without running anything (its asker went).
  static void Close();
  /// Each dialog shown from now on is answered at once with the button at this index.
  static void SetAutoPress(std::optional<std::size_t> index) { s_autoPress = index; }
  /// No dialog, no automatic answer, for tests.
  static void Reset();

 private:
  static void CloseFront(const std::function<void()>& action);
  static void OpenFront();
  static void Draw();
  static inline bool s_frontOpen = false;
  static inline std::deque<Dialog> s_dialogs;
  static inline std::optional<std::size_t> s_autoPress;
  static inline ui::SystemOverlay s_overlay;
};

}  // namespace engine
