#include "gameplay/register_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "gameplay/bullets/bullet_collision_handler.hpp"
#include "gameplay/bullets/bullet_controller.hpp"
#include "gameplay/bullets/bullet_pool_manager_component.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/eggs/egg_collision_handler.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/eggs/egg_display_controller.hpp"
#include "gameplay/eggs/egg_pool_manager_component.hpp"
#include "gameplay/eggs/ordered_egg_pool_manager_component.hpp"
#include "gameplay/eggs/special_egg_pool_manager_component.hpp"
#include "gameplay/endless/buddy_rescue_level_end_cage.hpp"
#include "gameplay/endless/endless_level_generator.hpp"
#include "gameplay/endless/endless_scene_manager.hpp"
#include "gameplay/enemies/base_enemy_controller.hpp"
#include "gameplay/enemies/enemy_collision_handler.hpp"
#include "gameplay/enemies/enemy_trigger_handler.hpp"
#include "gameplay/enemies/flying_enemy_controller.hpp"
#include "gameplay/enemies/flying_enemy_movement_trigger_controller.hpp"
#include "gameplay/enemies/flying_enemy_warning_trigger_controller.hpp"
#include "gameplay/enemies/ground_enemy_controller.hpp"
#include "gameplay/fever/fever_mode_manager_component.hpp"
#include "gameplay/ghosts/death_effect_animation_handler.hpp"
#include "gameplay/ghosts/player_ghost_handler_component.hpp"
#include "gameplay/ghosts/player_revive_position_handler.hpp"
#include "gameplay/ghosts/revive_controller.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/level_pieces/level_confiner.hpp"
#include "gameplay/level_pieces/level_end_trigger_controller.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"
#include "gameplay/level_pieces/level_piece_entry_trigger.hpp"
#include "gameplay/level_pieces/level_piece_pool.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"
#include "gameplay/level_pieces/level_piece_unload_trigger.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "gameplay/levels/level_progression_manager_component.hpp"
#include "gameplay/mini_games/mini_game_level_generator.hpp"
#include "gameplay/mini_games/mini_game_manager_component.hpp"
#include "gameplay/mini_games/mini_game_scene_manager.hpp"
#include "gameplay/mini_games/minigame_tutorial_helper.hpp"
#include "gameplay/camera/camera_manager_component.hpp"
#include "gameplay/camera/trail_renderer_component.hpp"
#include "gameplay/camera/virtual_camera_controller.hpp"
#include "gameplay/parallax/parallax_background_component.hpp"
#include "gameplay/parallax/parallax_background_manager_component.hpp"
#include "gameplay/parallax/parallax_camera_component.hpp"
#include "gameplay/physics/simple_move_to_right.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"
#include "gameplay/player/player_animation_handler.hpp"
#include "gameplay/player/player_collision_handler.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/player/player_trail_handler.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "gameplay/reset/reset_manager_component.hpp"
#include "gameplay/reset/reset_trail_renderer.hpp"
#include "gameplay/scenes/game_scene_manager.hpp"
#include "gameplay/screens/transition_ui_controller.hpp"
#include "gameplay/score/score_manager_component.hpp"
#include "gameplay/score/gameplay_animation_manager_component.hpp"
#include "gameplay/score/score_gain_animation_component.hpp"
#include "gameplay/score/score_gain_animation_state_machine_behaviour.hpp"
#include "gameplay/score/score_trigger_controller.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "gameplay/terrain/movement_arrow.hpp"
#include "gameplay/terrain/moving_terrain_controller.hpp"
#include "gameplay/terrain/moving_terrain_trigger.hpp"
#include "gameplay/terrain/terrain_collision_handler.hpp"
#include "gameplay/terrain/terrain_controller.hpp"
#include "gameplay/terrain/terrain_destruction_controller.hpp"
#include "gameplay/terrain/terrain_destruction_pool_manager_component.hpp"
#include "gameplay/themes/level_theme_transition_terrain.hpp"
#include "gameplay/levels/level_theme_update_component.hpp"
#include "gameplay/themes/level_themes_database_manager_component.hpp"
#include "gameplay/parallax/theme_overlay_component.hpp"
#include "gameplay/themes/themed_sprite.hpp"
#include "gameplay/tutorial/basics_tutorial_level_trigger.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "gameplay/world_packs/world_pack_manager_component.hpp"

namespace yolkrise::gameplay {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<PoolableObject>();
  registry.Register<PoolManagerComponent>();
  registry.Register<ResetManagerComponent>();
  registry.Register<ResetTrailRenderer>();
  registry.Register<YolkyPhysicsScript>();
  registry.Register<SimpleMoveToRight>();
  registry.Register<TaggedObject>();
  registry.Register<InputManagerComponent>();
  registry.Register<LevelInfoDatabaseManagerComponent>();
  registry.Register<WorldPackManagerComponent>();
  registry.Register<MiniGameLevelGenerator>();
  registry.Register<LevelProgressionManagerComponent>();
  registry.Register<CheckpointTrigger>();
  registry.Register<LevelPieceBaseScript>();
  registry.Register<LevelPieceUnloadTrigger>();
  registry.Register<LevelPieceEntryTrigger>();
  registry.Register<LevelPiecePool>();
  registry.Register<LevelConfiner>();
  registry.Register<LevelPieceSeriesGenerator>();
  registry.Register<LevelEndTriggerController>();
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
  registry.Register<FeverModeManagerComponent>();
  registry.Register<ScoreManagerComponent>();
  registry.Register<ScoreTriggerController>();
  registry.Register<ScoreGainAnimationComponent>();
  registry.Register<ScoreGainAnimationStateMachineBehaviour>();
  registry.Register<GameplayAnimationManagerComponent>();
  registry.Register<RenderCameraComponent>();
  registry.Register<LevelBaseScript>();
  registry.Register<PlayerController>();
  registry.Register<PlayerCollisionHandler>();
  registry.Register<PlayerAnimationHandler>();
  registry.Register<GameplayManagerComponent>();
  registry.Register<EggController>()
      .Method("HandleActivate", &EggController::HandleActivate)
      .Method("HandleDeactivate", &EggController::HandleDeactivate);
  registry.Register<EggCollisionHandler>();
  registry.Register<EggDisplayController>();
  registry.Register<EggPoolManagerComponent>();
  registry.Register<SpecialEggPoolManagerComponent>();
  registry.Register<OrderedEggPoolManagerComponent>();
  registry.Register<TerrainController>().Method("TryToMoveTerrain", &TerrainController::TryToMoveTerrain);
  registry.Register<TerrainCollisionHandler>();
  registry.Register<TerrainDestructionController>().Method("HandleParticlesStopped",
                                                           &TerrainDestructionController::HandleParticlesStopped);
  registry.Register<TerrainDestructionPoolManagerComponent>();
  registry.Register<MovingTerrainController>()
      .Method("ActivateTerrain", &MovingTerrainController::ActivateTerrain)
      .Method("DestroyTerrain", &MovingTerrainController::DestroyTerrain);
  registry.Register<MovingTerrainTrigger>();
  registry.Register<MovementArrow>();
  registry.Register<BaseEnemyController>();
  registry.Register<GroundEnemyController>();
  registry.Register<FlyingEnemyController>();
  registry.Register<EnemyCollisionHandler>();
  registry.Register<EnemyTriggerHandler>();
  registry.Register<FlyingEnemyMovementTriggerController>();
  registry.Register<FlyingEnemyWarningTriggerController>();
  registry.Register<BulletController>()
      .Method("Activate", &BulletController::Activate)
      .Method("Deactivate", &BulletController::Deactivate);
  registry.Register<BulletCollisionHandler>();
  registry.Register<BulletPoolManagerComponent>();
  registry.Register<TransitionUIController>();
  registry.Register<GameSceneManager>();
  registry.Register<MiniGameManagerComponent>();
  registry.Register<MinigameTutorialHelper>();
  registry.Register<MiniGameSceneManager>();
  registry.Register<EndlessLevelGenerator>();
  registry.Register<BuddyRescueLevelEndCage>();
  registry.Register<EndlessSceneManager>();
}

}  // namespace yolkrise::gameplay
