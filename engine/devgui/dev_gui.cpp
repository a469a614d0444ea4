/*
 * Passes each widget call on to ImGui, which draws it into the window opened last and still open.
 * Edited values stay with the caller and are changed through references. EndWindow also reports
 * the window's rectangle to DevGuiSystem, so windows should be closed through it and not by
 * ImGui::End directly.
 */
#include "engine/devgui/dev_gui.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/devgui/dev_gui_system.hpp"

namespace engine::devgui {

namespace {
ImVec4 ToImGui(Color c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

bool BeginWindow(const std::string& title, ScreenRect rect, WindowStyle style) {
  // Applied only when the window appears, so a panel stays where the developer drags it; a bare
  // window overrides this below and is placed every frame.
  ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Appearing);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;
  if (style == WindowStyle::Bare) {
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
    flags |= ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
             ImGuiWindowFlags_NoBringToFrontOnFocus;
  } else {
    // Equal minimum and maximum widths fix the width, while the height follows the content up to
    // rect.height, or up to 10000 when that is 0.
    ImGui::SetNextWindowSizeConstraints(ImVec2(rect.width, 0.0f), ImVec2(rect.width, rect.height > 0.0f ? rect.height : 10000.0f));
    flags |= ImGuiWindowFlags_AlwaysAutoResize;
  }
  return ImGui::Begin(title.c_str(), nullptr, flags);
}

void EndWindow() {
  // Position and size belong to the current window, so they are read before End.
  const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  DevGuiSystem::NoteWindow(at.x, at.y, size.x, size.y);
  ImGui::End();
}

bool Button(const std::string& label) { return ImGui::Button(label.c_str()); }

bool ButtonAt(const std::string& label, ScreenRect rect) {
  ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
  return ImGui::Button(label.c_str(), ImVec2(rect.width, rect.height));
}

void LabelAt(const std::string& text, ScreenRect rect) {
  // A label stands on the game's picture: a dark box keeps its text readable on any of it.
  ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height),
                                            ImGui::GetColorU32(ImGuiCol_WindowBg));
  ImGui::SetCursorScreenPos(ImVec2(rect.x + 4.0f, rect.y + 4.0f));
  // The wrap position is relative to the window: a rectangle at x 100, 200 wide, in a window at x
  // 50 wraps at 300 - 4 - 50 = 246.
  ImGui::PushTextWrapPos(rect.x + rect.width - 4.0f - ImGui::GetWindowPos().x);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
}

// Unformatted, so a percent sign in the text is shown as it is.
void Text(const std::string& text) { ImGui::TextUnformatted(text.c_str()); }

void ColoredText(const std::string& text, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopStyleColor();
}

bool InputText(const std::string& label, std::string& text, float width) {
  if (width > 0.0f) ImGui::SetNextItemWidth(width);
  // The std::string overload from imgui_stdlib resizes the text as the user types.
  return ImGui::InputText(label.c_str(), &text);
}

bool Checkbox(const std::string& label, bool& value) { return ImGui::Checkbox(label.c_str(), &value); }

bool Combo(const std::string& label, int& selected, const std::vector<std::string>& items) {
  // An index out of range, such as -1, shows an empty preview instead of reading outside the list.
  const bool inRange = selected >= 0 && selected < static_cast<int>(items.size());
  bool changed = false;
  if (ImGui::BeginCombo(label.c_str(), inRange ? items[static_cast<std::size_t>(selected)].c_str() : "")) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      // The index as ID keeps items with the same text apart.
      ImGui::PushID(i);
      if (ImGui::Selectable(items[static_cast<std::size_t>(i)].c_str(), i == selected)) {
        // Picking the item already selected does not count as a change.
        changed = changed || i != selected;
        selected = i;
      }
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  return changed;
}

void SameLine() { ImGui::SameLine(); }

void Separator() { ImGui::Separator(); }

// Starts unfolded until the developer folds it.
bool Section(const std::string& label) { return ImGui::CollapsingHeader(label.c_str(), ImGuiTreeNodeFlags_DefaultOpen); }

}  // namespace engine::devgui
