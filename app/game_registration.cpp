/*
 * Connects the game's parts to the engine and the shared core. Component types go into the given
 * registry, while tables, steps and callbacks go into process-wide places, through which core code
 * can reach game classes it does not name. UnregisterGame empties several of those places again;
 * it does not touch the registry.
 */
#include "app/game_registration.hpp"

#include "app/dev_tools/dev_tools.hpp"
#include "app/feature_types.hpp"
#include "core/facades/game_flow_registration.hpp"
#include "core/facades/mini_game_launch.hpp"
#include "core/models/type_resolver.hpp"
#include "core/register_components.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "economy/coins/register_coin_components.hpp"
#include "economy/timed/register_timed_components.hpp"
#include "economy/skins/register_skin_components.hpp"
#include "economy/store/register_store_components.hpp"
#include "engine/register_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "events/challenges/register_buddy_rescue_components.hpp"
#include "events/narrative/register_narrative_components.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/register_components.hpp"
#include "events/popups/live_event_free_game.hpp"
#include "events/register_event_components.hpp"
#include "interior/register_interior_components.hpp"
#include "services/monetisation/register_components.hpp"
#include "services/online/register_components.hpp"
#include "ui/chains/title_popup_steps.hpp"
#include "services/monetisation/analytics/register_analytics_persistence_components.hpp"
#include "ui/register_components.hpp"

namespace yolkrise::app {

void RegisterGame(engine::ComponentRegistry& registry) {
  engine::RegisterComponents(registry);
  core::RegisterComponents(registry);
  gameplay::RegisterComponents(registry);
  ui::RegisterComponents(registry);
  monetisation::RegisterComponents(registry);
  online::RegisterComponents(registry);
  economy::RegisterCoinComponents(registry);
  economy::RegisterTimedComponents(registry);
  monetisation::RegisterAnalyticsPersistenceComponents(registry);
  economy::RegisterSkinComponents(registry);
  economy::RegisterStoreComponents(registry);
  interior::RegisterInteriorComponents(registry);
  narrative::RegisterNarrativeComponents(registry);
  events::RegisterBuddyRescueComponents(registry);
  events::RegisterEventComponents(registry);
  // Adds types in a development build and does nothing in a release one, so the same call fits
  // both.
  RegisterDevTools(registry);
  economy::InstallSkinChainSteps();
  economy::InstallTimedChainSteps();
  InstallLiveEventPopupSteps();
  vantrel::models::RegisterModelTypes();
  // Passes the address of a table that lives until the program ends, so the receiver has nothing
  // to free. This call also builds the table if it is the first.
  vantrel::features::FeatureTypes::Install(&GameFeatureTypes());
  // The lambda captures nothing and passes the manager on when it is called, so no manager has to
  // exist yet.
  GameFlowRegistration::Install([](YolkriseGameManagerComponent& manager) { GameFlowManager::Register(manager); });
  // The question is put to MiniGameService when the callback runs, not now, so the answer is the
  // one valid at that moment.
  MiniGameLaunch::Install([] { return MiniGameService::IsMinigameInitialSceneOnNextLaunch(); });
  InstallTitlePopupSteps();
}

// Clears process-wide state so that hooks from one game are not called after it has ended. The
// skin database and the post-game steps are cleared as well, though RegisterGame does not name
// them. A new hook installed above that must not outlast the game needs its counterpart here.
void UnregisterGame() {
  monetisation::UnregisterAnalyticsPersistence();
  vantrel::features::FeatureTypes::Install(nullptr);
  PlayerSkinDatabaseService::Register(nullptr);
  GameFlowRegistration::Install(nullptr);
  MiniGameLaunch::Install({});
  PostGameChainSteps::Reset();
}

}  // namespace yolkrise::app
