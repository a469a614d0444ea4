#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/system_overlay.hpp"

namespace engine {

/// The stand-in of the platform's system dialog: a title, a message and one to three
/// buttons, each with its action. One dialog is open at a time; a new one replaces it. It
/// is drawn over the game when a world exists; a press, a tap on it or `Press`, closes it
/// and runs that button's action once. Headless runs and tests may have it answered at
/// once (`SetAutoPress`). Main thread.
class NativeDialog {
 public:
  struct Button {
    std::string label;
    std::function<void()> action;
  };
  struct Open {
    std::string title;
    std::string message;
    std::vector<std::string> labels;
  };
  static constexpr std::size_t kMostButtons = 3;

  /// Shows the dialog; buttons past the third are left out (logged).
  static void Show(std::string title, std::string message, std::vector<Button> buttons);
  /// The dialog on screen, if any.
  static std::optional<Open> Current();
  /// Presses the button at the index; false when no dialog is open or it has no such button.
  static bool Press(std::size_t index);
  /// Each dialog shown from now on is answered at once with the button at this index.
  static void SetAutoPress(std::optional<std::size_t> index) { s_autoPress = index; }
  /// Takes the dialog away without running any action.
  static void Close();
  /// No dialog, no automatic answer.
  static void Reset();

 private:
  static inline std::optional<Open> s_open;
  static inline std::vector<std::function<void()>> s_actions;
  static inline std::optional<std::size_t> s_autoPress;
  static inline ui::SystemOverlay s_overlay;
};

}  // namespace engine
