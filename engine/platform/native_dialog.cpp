/*
 * Keeps one open dialog as two lists matched by index, the labels for display and the actions to
 * run, and draws it as an overlay. Show replaces what was open without running its actions; a tap
 * on a drawn button and a scripted answer both end in Press.
 */
#include "engine/platform/native_dialog.hpp"

#include <algorithm>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"

namespace engine {

namespace {
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kPaper{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Color kInk{0.1f, 0.1f, 0.1f, 1.0f};
}  // namespace

void NativeDialog::Show(std::string title, std::string message, std::vector<Button> buttons) {
  if (buttons.size() > kMostButtons) {
    Log::Warning("A system dialog has at most three buttons; the others are left out");
    buttons.resize(kMostButtons);
  }
  s_overlay.Remove();
  s_open = Open{std::move(title), std::move(message), {}};
  s_actions.clear();
  for (Button& button : buttons) {
    s_open->labels.push_back(button.label);
    s_actions.push_back(std::move(button.action));
  }
  // An automatic answer comes before any drawing, so the button's action runs inside Show.
  if (s_autoPress) {
    Press(*s_autoPress);
    return;
  }
  s_overlay = ui::SystemOverlay::Create(World::TryCurrent(), "SystemDialog");
  s_overlay.Panel({0.0f, 0.0f}, {1.0f, 1.0f}, kShade);
  s_overlay.Panel({0.2f, 0.3f}, {0.8f, 0.7f}, kPaper);
  s_overlay.Label({0.22f, 0.58f}, {0.78f, 0.68f}, s_open->title, 36, kInk);
  s_overlay.Label({0.22f, 0.45f}, {0.78f, 0.57f}, s_open->message, 26, kInk);
  // The row spans 0.22 to 0.78. Two buttons get 0.28 each, drawn from 0.23 to 0.49 and from 0.51
  // to 0.77. The max avoids dividing by zero when there are no buttons.
  const float width = 0.56f / static_cast<float>(std::max<std::size_t>(1, s_actions.size()));
  for (std::size_t i = 0; i < s_actions.size(); ++i) {
    const float left = 0.22f + width * static_cast<float>(i);
    s_overlay.Button({left + 0.01f, 0.32f}, {left + width - 0.01f, 0.42f}, s_open->labels[i], [i] { Press(i); });
  }
}

std::optional<NativeDialog::Open> NativeDialog::Current() { return s_open; }

bool NativeDialog::Press(std::size_t index) {
  if (!s_open || index >= s_actions.size()) return false;
  // The action is moved out and the dialog cleared before it runs, so an action that shows another
  // dialog does not have it wiped afterwards.
  std::function<void()> action = std::move(s_actions[index]);
  s_open.reset();
  s_actions.clear();
  s_overlay.Remove();
  if (action) action();
  return true;
}

void NativeDialog::Close() {
  s_open.reset();
  s_actions.clear();
  s_overlay.Remove();
}

void NativeDialog::Reset() {
  Close();
  s_autoPress.reset();
}

}  // namespace engine
