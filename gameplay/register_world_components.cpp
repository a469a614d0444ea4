/*
 * Registers its group's types in one straight run, with no condition or early return between the
 * lines. Some types also chain `Method` on what `Register` returns, which adds member functions
 * under string names. Those names are part of the registration, so they have to stay in step with
 * whoever asks for them.
 */
#include "gameplay/register_component_groups.hpp"

#include "gameplay/registered_component_types.hpp"

namespace yolkrise::gameplay {

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
  registry.Register<TerrainController>().Method("TryToMoveTerrain", &TerrainController::TryToMoveTerrain);
  registry.Register<TerrainCollisionHandler>();
  // The name and the function are given separately, so the compiler checks only the pointer; a
  // misspelt string would build without complaint.
  registry.Register<TerrainDestructionController>().Method("HandleParticlesStopped",
                                                           &TerrainDestructionController::HandleParticlesStopped);
  registry.Register<TerrainDestructionPoolManagerComponent>();
  // `Method` can be chained more than once, so both functions are added to the one registration of
  // this type.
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
  // Neither string names the class; the type argument of `Register` is what ties both functions to
  // it.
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
  registry.Register<BuddyRescueDestinationKeyController>().Method("AnimateKeyBounce", &BuddyRescueDestinationKeyController::AnimateKeyBounce);
  registry.Register<AnimatedPoolableController>();
  registry.Register<AnimatedBuddyRescueKeyManagerComponent>();
  registry.Register<EndlessSceneManager>();
}

}  // namespace yolkrise::gameplay
