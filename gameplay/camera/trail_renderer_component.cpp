/*
 * Passes trail settings on to a renderer that is either set in the fields or found on the same
 * object in Awake. While there is none, the calls do nothing and their values are not kept for
 * later.
 */
#include "gameplay/camera/trail_renderer_component.hpp"

#include "core/facades/quality_service.hpp"
#include "engine/object/game_object.hpp"

namespace yolkrise {

void TrailRendererComponent::Awake() {
  if (!m_trailRenderer) m_trailRenderer = GetComponent<engine::TrailRenderer>();
}

void TrailRendererComponent::Enable(bool on) {
  // The quality setting is read only here, so a later change to it shows with the next call of
  // Enable.
  if (engine::TrailRenderer* trail = m_trailRenderer.Get()) trail->SetEnabled(on && QualityService::ShowPlayerTrail());
}

void TrailRendererComponent::SetTrailStartColor(engine::Color color) {
  if (engine::TrailRenderer* trail = m_trailRenderer.Get()) trail->SetStartColor(color);
}

void TrailRendererComponent::SetTrailEndColor(engine::Color color) {
  if (engine::TrailRenderer* trail = m_trailRenderer.Get()) trail->SetEndColor(color);
}

void TrailRendererComponent::SetTime(float seconds) {
  if (engine::TrailRenderer* trail = m_trailRenderer.Get()) trail->SetTime(seconds);
}

void TrailRendererComponent::SetMinVertexDistance(float distance) {
  if (engine::TrailRenderer* trail = m_trailRenderer.Get()) trail->SetMinVertexDistance(distance);
}

}  // namespace yolkrise
