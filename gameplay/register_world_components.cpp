#include "gameplay/register_component_groups.hpp"

#include "engine/scene/component_registry.hpp"
#include "gameplay/bullets/bullet_collision_handler.hpp"
#include "gameplay/bullets/bullet_controller.hpp"
#include "gameplay/bullets/bullet_pool_manager_component.hpp"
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
#include "gameplay/mini_games/mini_game_manager_component.hpp"
#include "gameplay/mini_games/mini_game_scene_manager.hpp"
#include "gameplay/mini_games/minigame_tutorial_helper.hpp"
#include "gameplay/scenes/game_scene_manager.hpp"
#include "gameplay/screens/transition_ui_controller.hpp"
#include "gameplay/terrain/movement_arrow.hpp"
#include "gameplay/terrain/moving_terrain_controller.hpp"
#include "gameplay/terrain/moving_terrain_trigger.hpp"
#include "gameplay/terrain/terrain_collision_handler.hpp"
#include "gameplay/terrain/terrain_controller.hpp"
#include "gameplay/terrain/terrain_destruction_controller.hpp"
#include "gameplay/terrain/terrain_destruction_pool_manager_component.hpp"

namespace yolkrise::gameplay {

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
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
