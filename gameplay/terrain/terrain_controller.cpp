/*
 * Hides and restores a block, plays its destruction effect and can slide it by a set difference.
 * The collider's enabled state is the record of whether the block is intact, so SetVisible
 * switches it together with the sprites. Destruction leaves the object itself active, and
 * ResetTerrain can bring the block back.
 */
#include "gameplay/terrain/terrain_controller.hpp"

#include <algorithm>

#include "core/facades/gradient_utility.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/terrain/terrain_destruction_controller.hpp"
#include "gameplay/terrain/terrain_destruction_pool_utility.hpp"
#include "gameplay/themes/level_theme.hpp"
#include "gameplay/themes/level_theme_service.hpp"

namespace yolkrise {

bool TerrainController::IsIntact() const {
  const engine::Collider2D* collider = m_collider.Get();
  return collider != nullptr && collider->Enabled();
}

void TerrainController::SetVisible(bool visible) {
  if (auto* collider = m_collider.Get()) collider->SetEnabled(visible);
  if (auto* sprite = m_spriteRenderer.Get()) sprite->SetEnabled(visible);
  for (auto& extra : m_extraSprites) {
    if (auto* sprite = extra.Get()) sprite->SetEnabled(visible);
  }
}

void TerrainController::HandleTerrainDestruction() {
  // Has to be read before SetVisible turns the collider off. A second call on a hidden block
  // reports nothing but still plays the effect.
  if (IsIntact()) RunReports::TerrainDestroyed.Raise();
  SetVisible(false);
  PlayDestructionEffect();
}

// Restores the collider and sprites only; the position stays as it is.
void TerrainController::ResetTerrain() { SetVisible(true); }

void TerrainController::PlayDestructionEffect() {
  const engine::Transform& transform = GetTransform();
  auto* effect = TerrainDestructionPoolUtility::GetPoolableObject<TerrainDestructionController>(transform.Position(),
                                                                                                 transform.Rotation());
  if (effect != nullptr) effect->PlayTerrainDestructionWithGradient(GetDestructionGradient());
}

// Empty without a current theme and for concrete, which has no gradient of its own; the effect is
// still played then.
std::optional<engine::Gradient> TerrainController::GetDestructionGradient() const {
  const std::shared_ptr<const LevelTheme> theme = LevelThemeService::GetCurrentTheme();
  if (!theme) return std::nullopt;
  switch (m_terrainType) {
    case TerrainType::Dirt:
      return theme->TerrainDirtParticleGradient;
    case TerrainType::Grass:
      return theme->TerrainTopParticleGradient;
    case TerrainType::Spike:
      return theme->TerrianSpikeParticleGradient;
    case TerrainType::Concrete:
      break;
  }
  return std::nullopt;
}

void TerrainController::TryToMoveTerrain() {
  if (!m_isMovable) return;
  // m_transform only supplies the start point; the object that moves is this component's own.
  const engine::GameObject* from = m_transform.Get();
  const engine::Vec3 start = from != nullptr ? from->GetTransform().Position() : GetTransform().Position();
  const engine::Vec2 start2{start.x, start.y};
  // World positions: from (2, 1) with a difference of (3, 0) the block ends at (5, 1).
  StartRoutine(MoveSmoothlyFromTo(start2, {start2.x + m_difference.x, start2.y + m_difference.y}, m_timeToTravel));
}

engine::Routine TerrainController::MoveSmoothlyFromTo(engine::Vec2 start, engine::Vec2 end, float timeToTravel) {
  float t = 0.0f;
  while (t < 1.0f) {
    // A zero travel time makes t infinite: the block arrives on the first frame.
    t += static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime()) / timeToTravel;
    const float clamped = std::min(t, 1.0f);
    // Halfway from x 2 to x 5 gives 2 + 3 * 0.5 = 3.5. The z is set to 0 whatever it was before.
    GetTransform().SetPosition({start.x + (end.x - start.x) * clamped, start.y + (end.y - start.y) * clamped, 0.0f});
    co_await engine::NextFrame();
  }
}

}  // namespace yolkrise
