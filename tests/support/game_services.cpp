/*
 * Installs the process-wide services that the game's start-up looks for, and takes them out again
 * on destruction. The constructor clears old statics first, then sets the configuration, skins and
 * game flow hook, and fills the registry that `MakeWorld` passes to the scene manager. Because
 * those services are shared by the process, two of these objects alive at once would overwrite
 * each other's.
 */
#include "tests/support/game_services.hpp"

#include "core/config/app_config_holder.hpp"
#include "core/facades/game_flow_registration.hpp"
#include "core/logging/log_utility.hpp"
#include "core/register_components.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/register_components.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/register_components.hpp"
#include "tests/support/shipped_configuration.hpp"
#include "ui/register_components.hpp"

namespace yolkrise::testing {

// `resetStatics` is called here and in the destructor without a check, so it must not be null.
GameServices::GameServices(const std::function<void(SharedAppConfig&)>& tune, void (*resetStatics)())
    : m_resetStatics(resetStatics),
      m_config(ShippedConfiguration()),
      m_logWasEnabled(vantrel::runtime::LogUtility::LogEnabled()) {
  m_resetStatics();
  // Tuning comes before the configuration is published, so nobody can fetch it untuned.
  if (tune) tune(*m_config);
  vantrel::AppConfigHolder::SetConfig(m_config);
  PlayerSkinDatabaseService::Register(&m_skins);
  GameFlowRegistration::Install([](YolkriseGameManagerComponent& manager) { GameFlowManager::Register(manager); });
  engine::RegisterComponents(m_registry);
  core::RegisterComponents(m_registry);
  gameplay::RegisterComponents(m_registry);
  ui::RegisterComponents(m_registry);
}

GameServices::~GameServices() {
  vantrel::runtime::LogUtility::SetLogEnabled(m_logWasEnabled);  // start-up set it to the build's flag
  m_resetStatics();
  GameFlowRegistration::Install(nullptr);
  PlayerSkinDatabaseService::Register(nullptr);
  vantrel::AppConfigHolder::SetConfig(nullptr);
}

// Gives a world with no scene loaded; the caller owns it.
std::unique_ptr<engine::World> GameServices::MakeWorld() {
  auto world = std::make_unique<engine::World>();
  world->AddSystem<engine::SceneManager>(*world, m_registry);
  world->AddSystem<engine::InputSystem>();
  world->AddSystem<engine::PhysicsSystem>();
  return world;
}

}  // namespace yolkrise::testing
