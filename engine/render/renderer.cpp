/*
 * Keeps the enabled renderers in one function-local static set, which each renderer joins and
 * leaves through its enable and disable hooks.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/enabled_set.hpp"

namespace engine {

namespace {
EnabledSet<Renderer>& EnabledList() {
  static EnabledSet<Renderer> renderers;
  return renderers;
}
}  // namespace

std::vector<Renderer*> Renderer::EnabledRenderers() { return EnabledList().Live(); }
void Renderer::EnabledRenderers(std::vector<Renderer*>& out) { EnabledList().Live(out); }

void Renderer::OnEnable() {
  EnabledList().Add(*this);
  WhenEnabled();
}
void Renderer::OnDisable() {
  // Runs while the renderer is still listed.
  WhenDisabled();
  EnabledList().Remove(*this);
}

}  // namespace engine
