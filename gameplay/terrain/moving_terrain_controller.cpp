/*
 * Slides the terrain object once from local zero by m_travelDiff, in a routine that advances it
 * each frame. ActivateTerrain starts the move and sets the flag that blocks a second one;
 * ResetTerrain stops it, clears the flag and puts the object back.
 */
#include "gameplay/terrain/moving_terrain_controller.hpp"

#include <algorithm>

#include "engine/loop/world.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"
#include "gameplay/terrain/movement_arrow.hpp"
#include "gameplay/terrain/terrain_controller.hpp"

namespace yolkrise {

void MovingTerrainController::Awake() { ResetManagerFacade::AddComponentToReset(&GetGameObject()); }

void MovingTerrainController::OnDestroy() { ResetManagerFacade::RemoveComponentToReset(&GetGameObject()); }

void MovingTerrainController::ActivateTerrain() {
  if (m_activated) return;
  m_runningMove = StartRoutine(MoveSmoothly());
  m_activated = true;
  // Brings back an object that DestroyTerrain switched off, which ResetTerrain does not do.
  if (auto* terrain = m_terrainObject.Get()) terrain->SetActive(true);
}

engine::Routine MovingTerrainController::MoveSmoothly() {
  const engine::Vec2 travel = m_travelDiff;
  const float duration = m_travelTime;
  float t = 0.0f;
  while (t < 1.0f) {
    // A zero duration makes t infinite: the block arrives on the first frame.
    t += static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime()) / duration;
    // With a duration of 0.5 and frames of 0.2, t runs 0.4, 0.8, 1.2; the clamp ends the move
    // exactly on the offset.
    const float clamped = std::min(t, 1.0f);
    if (auto* terrain = m_terrainObject.Get()) {
      terrain->GetTransform().SetLocalPosition({travel.x * clamped, travel.y * clamped, 0.0f});
    }
    co_await engine::NextFrame();
  }
  m_runningMove = {};
}

void MovingTerrainController::ResetTerrain() {
  // Stopped first, or the routine would overwrite the local zero set below on its next frame.
  if (m_runningMove) StopRoutine(m_runningMove);
  m_runningMove = {};
  m_activated = false;
  if (auto* terrain = m_terrainObject.Get()) terrain->GetTransform().SetLocalPosition({});
  if (auto* block = m_terrainController.Get()) block->ResetTerrain();
}

void MovingTerrainController::DestroyTerrain() {
  if (auto* terrain = m_terrainObject.Get()) terrain->SetActive(false);
}

void MovingTerrainController::SetTravelDiff(engine::Vec2 travel) {
  m_travelDiff = travel;
  if (auto* arrow = m_movementArrow.Get()) arrow->ArrangeArrowForTravelVector(travel);
}

}  // namespace yolkrise
