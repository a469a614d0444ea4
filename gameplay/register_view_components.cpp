#include "gameplay/register_component_groups.hpp"

#include "engine/scene/component_registry.hpp"
#include "gameplay/camera/camera_manager_component.hpp"
#include "gameplay/camera/trail_renderer_component.hpp"
#include "gameplay/camera/virtual_camera_controller.hpp"
#include "gameplay/ghosts/death_effect_animation_handler.hpp"
#include "gameplay/ghosts/player_ghost_handler_component.hpp"
#include "gameplay/ghosts/player_revive_position_handler.hpp"
#include "gameplay/ghosts/revive_controller.hpp"
#include "gameplay/levels/level_theme_update_component.hpp"
#include "gameplay/parallax/parallax_background_component.hpp"
#include "gameplay/parallax/parallax_background_manager_component.hpp"
#include "gameplay/parallax/parallax_camera_component.hpp"
#include "gameplay/parallax/theme_overlay_component.hpp"
#include "gameplay/player/player_trail_handler.hpp"
#include "gameplay/themes/level_theme_transition_terrain.hpp"
#include "gameplay/themes/level_themes_database_manager_component.hpp"
#include "gameplay/themes/themed_sprite.hpp"
#include "gameplay/tutorial/basics_tutorial_level_trigger.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"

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
