#pragma once

#include <string>
#include <vector>

#include "engine/math/vec.hpp"

namespace engine::devgui {

/// The widgets a developer-tools panel draws with, called from its drawing function (see
/// `DevGuiSystem`). Rectangles are screen pixels from the top-left corner. A label's text
/// after "##" is not shown and tells apart widgets whose shown text is the same. Each
/// returns true in the frame its value changed or it was pressed.

/// A rectangle by its top-left corner and size, in screen pixels, y down.
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

enum class WindowStyle {
  /// A titled window at the given place, sized to what it holds, that the developer may
  /// move and fold.
  Panel,
  /// No frame, no title, no background: widgets placed at screen rectangles.
  Bare,
};

/// Opens a window; its widgets follow until `EndWindow`, which is called whatever this
/// returns (false: the window is folded, skip its widgets).
bool BeginWindow(const std::string& title, ScreenRect rect, WindowStyle style);
void EndWindow();

bool Button(const std::string& label);
/// A button filling the rectangle.
bool ButtonAt(const std::string& label, ScreenRect rect);
/// Text wrapped inside the rectangle.
void LabelAt(const std::string& text, ScreenRect rect);
void Text(const std::string& text);
void ColoredText(const std::string& text, Color color);
/// A one-line text field, `width` pixels wide (0: the window's share); true when its text
/// changed.
bool InputText(const std::string& label, std::string& text, float width = 0.0f);
bool Checkbox(const std::string& label, bool& value);
/// A drop-down list; `selected` is the index of the shown item (-1 for none).
bool Combo(const std::string& label, int& selected, const std::vector<std::string>& items);
/// The next widget goes on the same line.
void SameLine();
void Separator();
/// A header that folds what follows it; true while unfolded.
bool Section(const std::string& label);

}  // namespace engine::devgui
