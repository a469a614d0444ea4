#include "gameplay/register_component_groups.hpp"

#include "engine/scene/component_registry.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/eggs/egg_collision_handler.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/eggs/egg_display_controller.hpp"
#include "gameplay/eggs/egg_pool_manager_component.hpp"
#include "gameplay/eggs/ordered_egg_pool_manager_component.hpp"
#include "gameplay/eggs/special_egg_pool_manager_component.hpp"
#include "gameplay/fever/fever_mode_manager_component.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/player/player_animation_handler.hpp"
#include "gameplay/player/player_collision_handler.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/gameplay_animation_manager_component.hpp"
#include "gameplay/score/score_gain_animation_component.hpp"
#include "gameplay/score/score_gain_animation_state_machine_behaviour.hpp"
#include "gameplay/score/score_manager_component.hpp"
#include "gameplay/score/score_trigger_controller.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"

namespace yolkrise::gameplay {

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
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
}

}  // namespace yolkrise::gameplay
