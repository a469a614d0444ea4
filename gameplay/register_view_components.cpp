/*
 * Repeats a single step for each type of its group: a `Register<T>()` call on the registry passed
 * in. The function keeps no state and returns nothing, so its whole effect lies in that registry.
 * A type belongs to this group only by having its line here.
 */
#include "gameplay/register_component_groups.hpp"

#include "gameplay/registered_component_types.hpp"

namespace yolkrise::gameplay {

void RegisterViewComponents(engine::ComponentRegistry& registry) {
  registry.Register<CameraManagerComponent>();
  registry.Register<PlayerRevivePositionHandler>();
  registry.Register<ReviveController>();
  registry.Register<DeathEffectAnimationHandler>();
  registry.Register<PlayerGhostHandlerComponent>();
  registry.Register<PlayerTrailHandler>();
  registry.Register<BasicsTutorialManager>();
  registry.Register<BasicsTutorialLevelTrigger>();
  registry.Register<VirtualCameraController>();
  registry.Register<TrailRendererComponent>();
  registry.Register<ParallaxBackgroundComponent>();
  registry.Register<ParallaxBackgroundManagerComponent>();
  registry.Register<ParallaxCameraComponent>();
  registry.Register<ThemeOverlayComponent>();
  registry.Register<ThemedSprite>();
  registry.Register<LevelThemeTransitionTerrain>();
  registry.Register<LevelThemesDatabaseManagerComponent>();
  registry.Register<LevelThemeUpdateComponent>();
}

}  // namespace yolkrise::gameplay
