/*
 * Defines the same three functions for a build without tools: no type is registered, and asking
 * for the tools gives one log line.
 */
#include "app/dev_tools/dev_tools.hpp"

#include "engine/log/log.hpp"

namespace yolkrise::app {

bool HasDevTools() { return false; }

void RegisterDevTools(engine::ComponentRegistry&) {}

void InstallDevTools(engine::World&, engine::SceneManager&, bool open, bool levelVisualizer) {
  if (open || levelVisualizer)
    engine::Log::Info("This build has no developer tools; --dev-tools and --level-visualizer are ignored");
}

}  // namespace yolkrise::app
