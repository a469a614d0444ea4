/*
 * Drives start-up in three steps: waking registers this object with the services that need it, the
 * first frame collects the components and awaits their initialise routines in turn, and completion
 * sets the flag and raises the event. Subclasses change the order or the ending by overriding the
 * two virtual steps.
 */
#include "core/startup/game_manager_component.hpp"

#include "core/assets/addressed_asset_instantiator.hpp"
#include "core/logging/build_info.hpp"
#include "core/logging/log_utility.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/scene_loading/async_scene_loader.hpp"
#include "engine/log/log.hpp"

namespace vantrel::runtime {

void GameManagerComponent::OnInstanceAwake() {
  GetGameObject().GetWorld().GetTime().SetTargetFrameRate(m_targetFrameRate);
  GameManagerFacade::Register(this);
  AsyncSceneLoader::SetContext(this);
  assets::AddressedAssetInstantiator::Init(this);
  LogUtility::SetLogEnabled(BuildInfo::IsDebugBuild());
}

void GameManagerComponent::Start() { StartRoutine(InitialiseGameComponents()); }

std::vector<IGameComponent*> GameManagerComponent::GetGameComponents() {
  return GetGameObject().GetComponentsInChildren<IGameComponent>();
}

engine::Routine GameManagerComponent::InitialiseGameComponents() {
  // Held as handles: a component destroyed while earlier ones initialise is skipped.
  std::vector<engine::Ref<engine::Component>> components;
  // The cast crosses from the interface to the engine component that a handle needs; an object
  // that is no engine component is dropped.
  for (IGameComponent* game : GetGameComponents())
    if (auto* component = dynamic_cast<engine::Component*>(game)) components.emplace_back(component);

  for (const auto& handle : components) {
    engine::Component* component = handle.Get();
    auto* game = dynamic_cast<IGameComponent*>(component);
    // Casting a null pointer gives null, so this one test also covers a component destroyed since
    // the list was taken.
    if (!game) continue;
    LogUtility::Verbose("Initialise: {0}", component->Describe());
    // Nested: a component's failure ends start-up here and reaches the log.
    co_await game->InitialiseComponent();
  }
  if (BuildInfo::IsDebugBuild()) engine::Log::Info("DONE INITIALiZING GAME COMPONENTS");
  CompleteInitialisation();
}

void GameManagerComponent::CompleteInitialisation() {
  // Set before the event is raised, so that handlers already see IsInitialized as true.
  m_isInitialized = true;
  LogUtility::Verbose("GameManager initialization complete.");
  m_initilisationComplete.Raise(*this);
}

}  // namespace vantrel::runtime
