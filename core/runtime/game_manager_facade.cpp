#include "core/runtime/game_manager_facade.hpp"

#include "core/runtime/game_manager_component.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::runtime {

namespace {
engine::Ref<GameManagerComponent> s_manager;
}

void GameManagerFacade::Register(GameManagerComponent* manager) { s_manager = manager; }

bool GameManagerFacade::IsInitialized() { return s_manager && s_manager->IsInitialized(); }

void GameManagerFacade::InitialisationComplete::Add(Handler handler) {
  if (GameManagerComponent* manager = s_manager.Get()) manager->InitilisationComplete().Add(std::move(handler));
}

void GameManagerFacade::InitialisationComplete::Remove(const Handler& handler) {
  if (GameManagerComponent* manager = s_manager.Get()) manager->InitilisationComplete().Remove(handler);
}

}  // namespace vantrel::runtime
