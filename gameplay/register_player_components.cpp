/*
 * Adds the types of one group to the registry passed in, which is the only thing the function
 * changes. Most lines register a bare type. `EggController` also chains `Method`, which ties a
 * string to a member function.
 */
#include "gameplay/register_component_groups.hpp"

#include "gameplay/registered_component_types.hpp"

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
  // The strings stand apart from the function pointers: renaming a function stops the build here,
  // while a changed string still compiles.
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
