#include "engine/ui/native_dialog.hpp"

#include <string>

#include "engine/log/log.hpp"

namespace engine {

void NativeDialog::Show(Dialog dialog) {
  if (dialog.Buttons.size() > kMaxButtons) {
    Log::Warning("A native dialog has at most " + std::to_string(kMaxButtons) + " buttons; \"" + dialog.Title +
                 "\" shows the first of its " + std::to_string(dialog.Buttons.size()));
    dialog.Buttons.resize(kMaxButtons);
  }
  std::string line = "Native dialog \"" + dialog.Title + "\": " + dialog.Message + " [";
  for (std::size_t i = 0; i < dialog.Buttons.size(); ++i) line += (i ? " | " : "") + dialog.Buttons[i].Label;
  Log::Info(line + "]");
  s_dialogs.push_back(std::move(dialog));
}

const NativeDialog::Dialog* NativeDialog::Current() { return s_dialogs.empty() ? nullptr : &s_dialogs.front(); }

bool NativeDialog::Press(std::size_t index) {
  if (s_dialogs.empty() || index >= s_dialogs.front().Buttons.size()) return false;
  Close(s_dialogs.front().Buttons[index].Action);
  return true;
}

bool NativeDialog::Press(std::string_view label) {
  if (s_dialogs.empty()) return false;
  const auto& buttons = s_dialogs.front().Buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].Label == label) return Press(i);
  return false;
}

bool NativeDialog::Cancel() {
  if (s_dialogs.empty()) return false;
  Close(s_dialogs.front().OnCancel);
  return true;
}

void NativeDialog::Close(const std::function<void()>& action) {
  // The action may open the next dialog, so the closed one leaves the queue first.
  const std::function<void()> run = action;
  s_dialogs.pop_front();
  if (run) run();
}

}  // namespace engine
