/*
 * Makes one batch of component types known to the registry, with one `Register<T>()` call per
 * type. The call takes no argument, the type itself being the whole message, so the shared types
 * header has to declare each type named here. No line chains `Method`, so this group registers no
 * member function by name.
 */
#include "gameplay/register_component_groups.hpp"

#include "gameplay/registered_component_types.hpp"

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
  registry.Register<BuddyRescueKeyController>();
  registry.Register<LevelPieceUnloadTrigger>();
  registry.Register<LevelPieceEntryTrigger>();
  registry.Register<LevelPiecePool>();
  registry.Register<LevelConfiner>();
  registry.Register<LevelPieceSeriesGenerator>();
  registry.Register<LevelEndTriggerController>();
}

}  // namespace yolkrise::gameplay
