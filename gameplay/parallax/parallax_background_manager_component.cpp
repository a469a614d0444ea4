/*
 * Passes parallax switches and resets on to the layers and moves the mask used for the change of
 * world. A transition takes two calls in order: SetupForNextWorldAnimation places the mask outside
 * the view, then AnimateWorldTransition slides it in. Layers, overlay and mask are each optional,
 * and empty references are skipped.
 */
#include "gameplay/parallax/parallax_background_manager_component.hpp"

#include "core/facades/quality_service.hpp"
#include "core/utility/tween_animation_utility.hpp"
#include "engine/object/game_object.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/parallax/theme_overlay_component.hpp"

namespace yolkrise {

void ParallaxBackgroundManagerComponent::Awake() {
  ParallaxUtility::Register(this);
  if (ThemeOverlayComponent* overlay = m_themeOverlay.Get())
    overlay->SetOverlayCameraActive(QualityService::UseLevelThemeOverlay());
}

void ParallaxBackgroundManagerComponent::EnableParallax(bool on) {
  for (const auto& layer : m_layers)
    if (ParallaxBackgroundComponent* l = layer.Get()) l->EnableParallaxEffect(on);
}

void ParallaxBackgroundManagerComponent::ResetParallax() {
  if (engine::GameObject* mask = m_nextWorldBGMask.Get()) {
    // The tween must stop before the position is set, or it would go on moving the mask away from
    // its start.
    vantrel::runtime::TweenAnimationUtility::StopAnimate(&mask->GetTransform());
    mask->GetTransform().SetLocalPosition(kMaskStartPosition);
  }
  for (const auto& layer : m_layers)
    if (ParallaxBackgroundComponent* l = layer.Get()) l->ResetParallax();
}

void ParallaxBackgroundManagerComponent::SetupForNextWorldAnimation() {
  if (engine::GameObject* mask = m_nextWorldBGMask.Get()) mask->GetTransform().SetLocalPosition(kMaskStartPosition);
}

void ParallaxBackgroundManagerComponent::AnimateWorldTransition() {
  // The move begins wherever the mask stands; from x = 24 to 0 in 1.5 seconds it averages 16 units
  // per second.
  if (engine::GameObject* mask = m_nextWorldBGMask.Get())
    vantrel::runtime::TweenAnimationUtility::AnimateMoveOnce(&mask->GetTransform(), kMaskEndPosition,
                                                             NEXT_WORLD_TRANSITION_DURATION);
}

}  // namespace yolkrise
