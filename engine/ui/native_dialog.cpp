/*
 * Keeps dialogs in a queue whose front is the open one. `Show` appends and calls `OpenFront`,
 * which answers the front automatically or draws it. `Press`, `Cancel` and `Close` all end in
 * `CloseFront`, which removes the front, runs the chosen action and opens the next. `s_frontOpen`
 * tells whether the front has already been opened.
 */
#include "engine/ui/native_dialog.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/statics/static_reset.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kPaper{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Color kInk{0.1f, 0.1f, 0.1f, 1.0f};
}  // namespace

void NativeDialog::Show(Dialog dialog) {
  if (dialog.Buttons.size() > kMaxButtons) {
    Log::Warning("A native dialog has at most " + std::to_string(kMaxButtons) + " buttons; \"" + dialog.Title +
                 "\" shows the first of its " + std::to_string(dialog.Buttons.size()));
    dialog.Buttons.resize(kMaxButtons);
  }
  std::string line = "Native dialog \"" + dialog.Title + "\": " + dialog.Message + " [";
  for (std::size_t i = 0; i < dialog.Buttons.size(); ++i) line += (i ? " | " : "") + dialog.Buttons[i].Label;
  Log::Info(line + "]");
  // The move gives the dialog's content away, so the log line is built before it.
  s_dialogs.push_back(std::move(dialog));
  OpenFront();  // a dialog behind an open one waits
}

const NativeDialog::Dialog* NativeDialog::Current() { return s_dialogs.empty() ? nullptr : &s_dialogs.front(); }

bool NativeDialog::Press(std::size_t index) {
  if (s_dialogs.empty() || index >= s_dialogs.front().Buttons.size()) return false;
  CloseFront(s_dialogs.front().Buttons[index].Action);
  return true;
}

// The label must match exactly; of two buttons with the same label the first is pressed.
bool NativeDialog::Press(std::string_view label) {
  if (s_dialogs.empty()) return false;
  const auto& buttons = s_dialogs.front().Buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].Label == label) return Press(i);
  return false;
}

// A dialog without a cancel action still closes and returns true.
bool NativeDialog::Cancel() {
  if (s_dialogs.empty()) return false;
  CloseFront(s_dialogs.front().OnCancel);
  return true;
}

void NativeDialog::Close() {
  if (!s_dialogs.empty()) CloseFront(nullptr);
}

void NativeDialog::Reset() {
  s_dialogs.clear();
  s_overlay.Remove();
  s_frontOpen = false;
  s_autoPress.reset();
}

// `action` refers into the front dialog, so it is copied before `pop_front` destroys what it
// refers to.
void NativeDialog::CloseFront(const std::function<void()>& action) {
  // The action may open the next dialog, so the closed one leaves the queue first.
  const std::function<void()> run = action;
  s_dialogs.pop_front();
  s_overlay.Remove();
  // Cleared before the action runs, so a `Show` inside it can open the front at once; the last
  // `OpenFront` then finds it open and returns.
  s_frontOpen = false;
  if (run) run();
  OpenFront();
}

void NativeDialog::OpenFront() {
  if (s_dialogs.empty() || s_frontOpen) return;
  // Set before the automatic press, because that press closes this dialog and may open another. An
  // index the dialog lacks makes `Press` return false, and the dialog is drawn to wait for an
  // answer.
  s_frontOpen = true;
  if (s_autoPress && Press(*s_autoPress)) return;
  Draw();
}

void NativeDialog::Draw() {
  const Dialog& open = s_dialogs.front();
  s_overlay = ui::SystemOverlay::Create(World::TryCurrent(), "SystemDialog");
  s_overlay.Panel({0.0f, 0.0f}, {1.0f, 1.0f}, kShade);
  s_overlay.Panel({0.2f, 0.3f}, {0.8f, 0.7f}, kPaper);
  // A long title or message shrinks into its box instead of running off the panel.
  if (ui::Text* title = s_overlay.Label({0.22f, 0.58f}, {0.78f, 0.68f}, open.Title, 36, kInk)) title->SetBestFit(true);
  if (ui::Text* message = s_overlay.Label({0.22f, 0.45f}, {0.78f, 0.57f}, open.Message, 26, kInk)) message->SetBestFit(true);
  const std::size_t count = open.Buttons.size();
  // Buttons share the row from 0.22 to 0.78: two get 0.28 each and, less the margins, span 0.23 to
  // 0.49 and 0.51 to 0.77. The maximum avoids dividing by zero without buttons.
  const float width = 0.56f / static_cast<float>(std::max<std::size_t>(1, count));
  for (std::size_t i = 0; i < count; ++i) {
    const float left = 0.22f + width * static_cast<float>(i);
    s_overlay.Button({left + 0.01f, 0.32f}, {left + width - 0.01f, 0.42f}, open.Buttons[i].Label, [i] { Press(i); });
  }
}

namespace {

// The dialogs shown and the answers a test queued go with the test.
const StaticReset kReset{&NativeDialog::Reset};

}  // namespace

}  // namespace engine
