/*
 * Builds the application's game in a world of its own, queues a hook for the moment start-up
 * completes, and loads the start scene. The test then drives it through the inherited stepping and
 * the two waits below. The destructor takes the world down before it resets the statics and
 * unregisters the game, so objects still find their services while they go.
 */
#include "tests/support/game_session.hpp"

#include "app/game_registration.hpp"
#include "app/game_session.hpp"
#include "app/local_configuration.hpp"
#include "core/facades/app_info.hpp"
#include "core/logging/log_utility.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "engine/camera/follow_camera_system.hpp"
#include "engine/math/random.hpp"
#include "engine/messaging/cloud_messaging_sdk.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/tween/tween_system.hpp"
#include "tests/support/gameplay_statics.hpp"

namespace yolkrise::testing {

GameSession::GameSession(std::function<void()> atStartUp, std::filesystem::path dataFolder)
    : m_sandbox(std::move(dataFolder)),
      m_logWasEnabled(vantrel::runtime::LogUtility::LogEnabled()), m_atStartUp(std::move(atStartUp)) {
  // The same random draws every run (the endless pieces, the knock-back), so that a test
  // plays the same game each time.
  engine::Random::InitState(kRandomSeed);
  ResetGameplayStatics();
  app::RegisterGame(m_registry);
  m_world = std::make_unique<engine::World>();
  auto& scenes = m_world->AddSystem<engine::SceneManager>(*m_world, m_registry);
  m_input = &m_world->AddSystem<engine::InputSystem>();
  m_world->AddSystem<engine::PhysicsSystem>();
  m_world->AddSystem<engine::WebRequestSystem>();  // as the game has it: backend requests
  m_world->AddSystem<engine::messaging::CloudMessagingSystem>();  // push messages and the device token
  engine::TweenSystem::Install(*m_world);
  engine::FollowCameraSystem::Install(*m_world);
  // Subscribed before the start scene is loaded at the end of the constructor, or its loading
  // could be missed.
  scenes.SubscribeSceneLoaded([this](const engine::SceneInfo& scene, engine::LoadSceneMode) {
    if (scene.name != app::kStartScene || !m_atStartUp) return;
    vantrel::runtime::GameManagerFacade::InitialisationComplete::Add(
        [this](vantrel::runtime::GameManagerComponent&) {
          // The exchange empties the member before the call, so the test's function runs at most
          // once, even if start-up completes again.
          if (auto run = std::exchange(m_atStartUp, nullptr)) run();
        });
  });
  app::ProvideLocalConfiguration(scenes);
  scenes.LoadScene(app::kStartScene);
}

GameSession::~GameSession() {
  m_world->Quit();
  m_world.reset();
  vantrel::runtime::LogUtility::SetLogEnabled(m_logWasEnabled);  // start-up set it to the build's flag
  ResetGameplayStatics();
  app::UnregisterGame();
  vantrel::AppInfo::SetVersion("");
}

bool GameSession::StepUntilScene(const std::string& name, double seconds) {
  // On a timeout the extra frame is skipped. A scene that is already active still gets one more
  // frame.
  if (!StepUntil([&] { return ActiveSceneName() == name; }, seconds)) return false;
  Step();  // the scene's first frame
  return true;
}

bool GameSession::StepUntilTransfersAnswer(const std::function<bool()>& done, int maxFrames) {
  auto* web = m_world->GetSystem<engine::WebRequestSystem>();
  // The condition is tested before each wait, so one that already holds costs no frame. It is
  // asked again for the return value and must therefore bear being called twice in a row.
  for (int frame = 0; !done() && frame < maxFrames; ++frame) {
    if (web) web->WaitForTransfers();
    Step();
  }
  return done();
}

std::string GameSession::ActiveSceneName() const {
  const engine::SceneInfo* scene = m_world->FindScene(m_world->ActiveScene());
  return scene ? scene->name : std::string();
}

}  // namespace yolkrise::testing
