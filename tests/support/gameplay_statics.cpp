/*
 * Clears one by one the statics that gameplay code keeps for the whole process, so that nothing
 * from one test's world reaches the next. `GameSession` calls it directly and `FlowWorld` through
 * its `GameServices`, each before its world is made and after it is gone.
 */
#include "tests/support/gameplay_statics.hpp"

#include "core/assets/addressed_asset_instantiator.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/persistence/persistence_service.hpp"
#include "engine/assets/addressables.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/ghosts/revive_point_registry.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/level_pieces/level_piece_length_tracker.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_number_migration.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/physics/physics_script_registry.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"

namespace yolkrise::testing {

// A new gameplay static needs a line here as well; without one its value outlives the world that
// set it and tests begin to depend on their order.
void ResetGameplayStatics() {
  GameFlowManager::Reset();
  PostGameChainSteps::Reset();
  FeverModeUtility::Reset();
  ScoreUtility::Reset();
  EggPoolUtility::Reset();
  InputUtility::Reset();
  AnalyticsGameDataService::Reset();
  RenderCameraComponent::Reset();
  PhysicsScriptRegistry::Clear();
  PersistenceService::Reset();
  engine::Addressables::Reset();
  // Registered objects belong to others, so null only drops the pointer to them. A pointer left
  // behind could outlive its object.
  vantrel::assets::AddressedAssetInstantiator::Init(nullptr);
  vantrel::ads::AdsManager::RegisterOffers(nullptr);
  LevelThemeService::Reset();
  LevelPieceLengthTracker::Reset();
  CheckpointTrigger::SetCurrentCheckpointIndex(0);
  RevivePointRegistry::RevivePoints().clear();
  BasicsTutorialManager::Reset();
  LevelProgressionService::Register(nullptr);
  LevelProgressionService::SetShouldPatchSaveDataAfterMinigame(false);
  LevelInfoService::Register(nullptr);
  LevelNumberMigration::Reset();
  // The level numbers have no reset of their own and are set to zero by hand, replayed and playing
  // level alike.
  CurrentLevelUtility::SetReplayLevel(0);
  CurrentLevelUtility::SetPlayingLevel(0);
}

}  // namespace yolkrise::testing
