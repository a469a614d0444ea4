#include "app/dev_tools/dev_tools.hpp"

namespace yolkrise::app {

bool HasDevTools() { return false; }
void RegisterDevTools(engine::ComponentRegistry&) {}
void InstallDevTools(engine::World&, engine::SceneManager&) {}

}  // namespace yolkrise::app
