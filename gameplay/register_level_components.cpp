#include "gameplay/register_component_groups.hpp"

#include "engine/scene/component_registry.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/level_pieces/level_confiner.hpp"
#include "gameplay/level_pieces/level_end_trigger_controller.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"
#include "gameplay/level_pieces/level_piece_entry_trigger.hpp"
#include "gameplay/level_pieces/level_piece_pool.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"
#include "gameplay/level_pieces/level_piece_unload_trigger.hpp"
#include "gameplay/levels/level_progression_manager_component.hpp"
#include "gameplay/mini_games/mini_game_level_generator.hpp"
#include "gameplay/physics/simple_move_to_right.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "gameplay/reset/reset_manager_component.hpp"
#include "gameplay/reset/reset_trail_renderer.hpp"
#include "gameplay/world_packs/world_pack_manager_component.hpp"

namespace yolkrise::gameplay {

void RegisterLevelComponents(engine::ComponentRegistry& registry) {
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
}

}  // namespace yolkrise::gameplay
