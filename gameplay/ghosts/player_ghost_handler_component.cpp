/*
 * Keeps a list of faded, tilted copies of the bird's displayed skin, each made hidden and shown
 * when the whole list is switched on. The stored references can go empty once a copy is destroyed,
 * so empty ones are skipped when ghosts are compared, switched or moved.
 */
#include "gameplay/ghosts/player_ghost_handler_component.hpp"

#include "core/utility/scene_object_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"

namespace yolkrise {

engine::Routine PlayerGhostHandlerComponent::InitialiseComponent() {
  PlayerGhostUtility::Register(this);
  co_return;
}

bool PlayerGhostHandlerComponent::HasGhostAt(engine::Vec3 position) const {
  for (const PlayerGhostInstance& ghost : m_ghosts) {
    const engine::GameObject* object = ghost.Object.Get();
    if (!object) continue;
    const engine::Vec3 p = object->GetTransform().Position();
    // Depth is left out, and the compare is approximate because positions are floats that may have
    // been shifted since creation.
    if (engine::math::Approximately(p.x, position.x) && engine::math::Approximately(p.y, position.y)) return true;
  }
  return false;
}

void PlayerGhostHandlerComponent::CreateGhost(engine::Vec3 deathPosition) {
  const vantrel::runtime::SkinnableDisplayComponent* display = m_playerGhost.Get();
  const engine::GameObject* shown = display ? display->CurrentDisplay() : nullptr;
  if (!shown) return;
  // A death at x 12 puts the ghost at 11.5; depth is fixed at 0 whatever the bird's was.
  const engine::Vec3 at{deathPosition.x + kGhostOffsetX, deathPosition.y, 0.0f};
  // The test takes the shifted position, since that is where existing ghosts were put.
  if (HasGhostAt(at)) return;
  engine::GameObject* copy = engine::Instantiate(*shown, at, kGhostRotation, &GetTransform());
  if (!copy) return;
  PlayerGhostInstance ghost{copy, copy->GetComponentInChildren<engine::Animator>(true)};
  ApplyGhostAlpha(*copy);
  copy->SetActive(false);
  m_ghosts.push_back(ghost);
  copy->GetWorld().DontDestroyOnLoad(*copy);
}

void PlayerGhostHandlerComponent::ApplyGhostAlpha(engine::GameObject& ghost) const {
  for (engine::SpriteRenderer* sprite : ghost.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::Color color = sprite->GetColor();
    color.a = m_playerGhostAlpha;
    sprite->SetColor(color);
  }
}

void PlayerGhostHandlerComponent::EnablePlayerGhosts(bool on) {
  for (const PlayerGhostInstance& ghost : m_ghosts) {
    if (engine::GameObject* object = ghost.Object.Get()) object->SetActive(on);
    // `on` drives visibility alone: the dead flag is set to true on hiding too.
    if (engine::Animator* animator = ghost.AnimationController.Get())
      animator->SetBool(kIsDeadId, true);
  }
}

void PlayerGhostHandlerComponent::ClearPlayerGhosts() {
  for (const PlayerGhostInstance& ghost : m_ghosts)
    vantrel::runtime::SceneObjectUtility::ReleaseInstance(ghost.Object.Get(), false);
  m_ghosts.clear();
}

// Checkpoints of 20 and 15 give a translation of -35 on x. The sum survives the move, so a second
// call applies it again unless `ResetCPAdjustment` ran in between.
void PlayerGhostHandlerComponent::AdjustDistanceOfGhosts() {
  for (const PlayerGhostInstance& ghost : m_ghosts)
    if (engine::GameObject* object = ghost.Object.Get())
      object->GetTransform().Translate({-m_checkpointAdjustment, 0.0f, 0.0f});
}

}  // namespace yolkrise
