#include "app/dev_tools/dev_tools.hpp"

#include "engine/devgui/dev_gui_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/scene_manager.hpp"

namespace yolkrise::app {

bool HasDevTools() { return true; }

void RegisterDevTools(engine::ComponentRegistry&) {}

void InstallDevTools(engine::World& world, engine::SceneManager&) { engine::DevGuiSystem::Install(world); }

}  // namespace yolkrise::app
