/*
 * Makes this object the service's transition terrain for its lifetime and moves its mask on
 * request; without a mask, both steps do nothing.
 */
#include "gameplay/themes/level_theme_transition_terrain.hpp"

#include "core/utility/tween_animation_utility.hpp"
#include "engine/object/game_object.hpp"
#include "gameplay/themes/level_theme_service.hpp"

namespace yolkrise {

void LevelThemeTransitionTerrain::Start() { LevelThemeService::RegisterTransitionTerrain(this); }

void LevelThemeTransitionTerrain::OnDestroy() { LevelThemeService::UnregisterTransitionTerrain(this); }

void LevelThemeTransitionTerrain::SetupForTerrainTransition() {
  if (engine::GameObject* mask = m_mask.Get()) mask->GetTransform().SetLocalPosition(m_initialMaskPosition);
}

// Only the target and duration are passed on, so SetupForTerrainTransition has to run first for
// the slide to begin at the initial position.
void LevelThemeTransitionTerrain::AnimateTerrainTransition() {
  if (engine::GameObject* mask = m_mask.Get())
    vantrel::runtime::TweenAnimationUtility::AnimateMoveOnce(&mask->GetTransform(), m_finalMaskPosition,
                                                             kTransitionDuration);
}

}  // namespace yolkrise
