/*
 * Registers its object on `Awake`; the manager later calls back before a reload, and the trail is
 * cleared if it still exists.
 */
#include "gameplay/reset/reset_trail_renderer.hpp"

#include "engine/object/game_object.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"

namespace yolkrise {

void ResetTrailRenderer::Awake() {
  m_trail = GetComponent<engine::TrailRenderer>();
  ResetManagerFacade::AddComponentToReset(&GetGameObject());
}

void ResetTrailRenderer::ResetBeforeSceneReload() {
  if (engine::TrailRenderer* trail = m_trail.Get()) trail->Clear();
}

}  // namespace yolkrise
