/*
 * Keeps the registered manager as two statics, an interface pointer and a component handle, and
 * answers through `Manager()`, which gives the pointer only while the handle still resolves.
 */
#include "core/runtime/game_manager_facade.hpp"

#include "engine/statics/static_slot.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::runtime {

namespace {
// The manager is a component: its handle tells when it was destroyed.
engine::StaticSlot<IGameManager*> s_manager;
engine::StaticSlot<engine::Ref<engine::Component>> s_owner;

IGameManager* Manager() { return s_owner.Get() ? s_manager.Get() : nullptr; }
}  // namespace

void GameManagerFacade::Register(IGameManager* manager) {
  // Casts across from the interface to the component base; null, or a manager that is no
  // component, clears both statics.
  engine::Component* owner = dynamic_cast<engine::Component*>(manager);
  s_manager = owner ? manager : nullptr;
  s_owner = engine::Ref<engine::Component>(owner);
}

bool GameManagerFacade::IsInitialized() {
  IGameManager* manager = Manager();
  return manager && manager->IsInitialized();
}

// Not the opposite of `IsInitialized`: with no manager both are false.
bool GameManagerFacade::IsStartingUp() {
  IGameManager* manager = Manager();
  return manager && !manager->IsInitialized();
}

void GameManagerFacade::InitialisationComplete::Add(Handler handler) {
  // Without a live manager the handler is dropped, not queued for a later one.
  if (IGameManager* manager = Manager()) manager->InitilisationComplete().Add(std::move(handler));
}

void GameManagerFacade::InitialisationComplete::Remove(const Handler& handler) {
  if (IGameManager* manager = Manager()) manager->InitilisationComplete().Remove(handler);
}

}  // namespace vantrel::runtime
