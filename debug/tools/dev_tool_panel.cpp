/*
 * Adds the tool's draw callback to the current interface on enabling and removes it on disabling;
 * without an interface, both do nothing.
 */
#include "debug/tools/dev_tool_panel.hpp"

#include "engine/devgui/dev_gui_system.hpp"

namespace yolkrise::devtools {

void DevToolPanel::OnEnable() {
  if (engine::DevGuiSystem* gui = engine::DevGuiSystem::Current()) gui->AddPanel(this, [this] { DrawPanel(); });
}

void DevToolPanel::OnDisable() {
  if (engine::DevGuiSystem* gui = engine::DevGuiSystem::Current()) gui->RemovePanel(this);
}

}  // namespace yolkrise::devtools
