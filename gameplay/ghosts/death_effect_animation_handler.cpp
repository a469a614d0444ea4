/*
 * Shows one effect object at a given position and keeps it off otherwise, doing nothing when no
 * object is assigned.
 */
#include "gameplay/ghosts/death_effect_animation_handler.hpp"

#include "gameplay/reset/reset_manager_facade.hpp"

namespace yolkrise {

engine::Routine DeathEffectAnimationHandler::InitialiseComponent() {
  ResetManagerFacade::AddComponentToReset(&GetGameObject());
  SetEffectActive(false);
  co_return;
}

void DeathEffectAnimationHandler::ShowDeathEffect(engine::Vec3 position) {
  engine::GameObject* effect = m_deathAnimationInstance.Get();
  if (!effect) return;
  // Moved before it is switched on, so the animation starts at the new position and not at the
  // previous one.
  effect->GetTransform().SetPosition(position);
  effect->SetActive(true);
}

void DeathEffectAnimationHandler::ResetBeforeSceneReload() { SetEffectActive(false); }

void DeathEffectAnimationHandler::SetEffectActive(bool active) {
  if (engine::GameObject* effect = m_deathAnimationInstance.Get()) effect->SetActive(active);
}

}  // namespace yolkrise
