/*
 * Passes static calls on to the one manager held in `s_manager`, so callers need no reference of
 * their own. Each call fetches the manager anew and drops out when there is none. The reset after
 * a scene load has no entry here, because the manager hears of loads by itself.
 */
#include "gameplay/reset/reset_manager_facade.hpp"

#include "engine/object/game_object.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/reset/reset_manager_component.hpp"

namespace yolkrise {

// Null is accepted and leaves an empty reference, which `kReset` below relies on.
void ResetManagerFacade::Register(ResetManagerComponent* manager) { s_manager = engine::Ref<ResetManagerComponent>(manager); }

void ResetManagerFacade::AddComponentToReset(engine::GameObject* object) {
  if (ResetManagerComponent* manager = s_manager.Get(); manager && object) manager->AddComponentToReset(*object);
}

void ResetManagerFacade::RemoveComponentToReset(engine::GameObject* object) {
  if (ResetManagerComponent* manager = s_manager.Get(); manager && object) manager->RemoveComponentToReset(*object);
}

void ResetManagerFacade::ResetComponentsBeforeSceneReload() {
  if (ResetManagerComponent* manager = s_manager.Get()) manager->ResetComponentsBeforeSceneReload();
}

void ResetManagerFacade::ResetComponentsAfterRevive() {
  if (ResetManagerComponent* manager = s_manager.Get()) manager->ResetAfterPlayerRevive();
}

namespace {

// The manager goes with its test's world.
const engine::StaticReset kReset{[] { ResetManagerFacade::Register(nullptr); }};

}  // namespace

}  // namespace yolkrise
