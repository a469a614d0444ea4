#include "app/dev_tools/dev_tools.hpp"

#include "engine/log/log.hpp"

namespace yolkrise::app {

bool HasDevTools() { return false; }

void RegisterDevTools(engine::ComponentRegistry&) {}

void InstallDevTools(engine::World&, engine::SceneManager&, bool open) {
  if (open) engine::Log::Info("This build has no developer tools; --dev-tools is ignored");
}

}  // namespace yolkrise::app
