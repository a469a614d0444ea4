/*
 * Subscribes to the skin display from Awake to OnDestroy, so each finished skin load replaces the
 * cached trail that the switch acts on.
 */
#include "gameplay/player/player_trail_handler.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

void PlayerTrailHandler::Awake() {
  if (vantrel::runtime::SkinnableDisplayComponent* display = m_skinnableDisplay.Get())
    display->CurrentSkinDidFinishedLoading().Add(LoadedHandler::Bind<&PlayerTrailHandler::FindTrailRenderer>(this));
}

void PlayerTrailHandler::OnDestroy() {
  // Removal is by an equal delegate, so method and object must match those bound in Awake.
  if (vantrel::runtime::SkinnableDisplayComponent* display = m_skinnableDisplay.Get())
    display->CurrentSkinDidFinishedLoading().Remove(LoadedHandler::Bind<&PlayerTrailHandler::FindTrailRenderer>(this));
}

void PlayerTrailHandler::FindTrailRenderer() {
  const vantrel::runtime::SkinnableDisplayComponent* display = m_skinnableDisplay.Get();
  // Overwrites the cache even when nothing is found, so no trail of an earlier skin stays
  // referenced.
  m_trailRenderer = display ? display->GetGameObject().GetComponentInChildren<TrailRendererComponent>(true) : nullptr;
}

void PlayerTrailHandler::EnableTrailRenderer(bool on) {
  if (TrailRendererComponent* trail = m_trailRenderer.Get()) trail->Enable(on);
}

}  // namespace yolkrise
