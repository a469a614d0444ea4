/*
 * Passes the bird's states to the animator of the loaded skin as bools, and the start flip as a
 * trigger. OnPlayerSkinLoaded has to supply the animator first; until then the calls have nothing
 * to act on.
 */
#include "gameplay/player/player_animation_handler.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/facades/quality_service.hpp"
#include "engine/object/game_object.hpp"

namespace yolkrise {

void PlayerAnimationHandler::OnPlayerSkinLoaded(engine::GameObject* skin) {
  // A null skin leaves the earlier animator in place.
  if (skin) m_animator = skin->GetComponentInChildren<engine::Animator>(true);
}

void PlayerAnimationHandler::ResetToIdle() {
  SetBool(kIsDead, false);
  SetBool(kIsInPerfectLanding, false);
  SetBool(kIsInTightSpace, false);
  SetBool(kIsVictory, false);
}

void PlayerAnimationHandler::ShowDeathAnimation() {
  engine::Animator* animator = m_animator.Get();
  if (!animator) return;
  animator->SetBool(kIsDead, true);
  // The pose is set before this check, so low quality settings drop only the effect.
  if (!QualityService::ShowPlayerDeathEffect()) return;
  if (DeathEffectAnimationHandler* effect = m_deathAnimationHandler.Get())
    effect->ShowDeathEffect(animator->GetTransform().Position());
}

void PlayerAnimationHandler::ShowStartFlipAnimation() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const bool enabled = config && config->GameConfig.StartFlipAnimationEnabled;
  if (!enabled || !QualityService::ShowPlayerStartFlipAnimation()) return;
  if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(kHasStarted);
}

}  // namespace yolkrise
