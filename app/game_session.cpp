#include "app/game_session.hpp"

#include "app/demo_start.hpp"
#include "app/dev_tools/dev_tools.hpp"
#include "app/game_registration.hpp"
#include "app/local_configuration.hpp"
#include "core/logging/build_info.hpp"
#include "core/logging/log_utility.hpp"
#include "core/startup/game_manager_component.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/mixer_audio_backend.hpp"
#include "engine/camera/follow_camera_system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/math/random.hpp"
#include "engine/messaging/cloud_messaging_sdk.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/vibration.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window_backend.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tween_system.hpp"

namespace yolkrise::app {

namespace {
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

// The start-up log is printed in every build: the runtime logger is switched on once the
// start scene has woken (the game manager set it to the build's flag then) and back to
// the build's flag when start-up is complete.
void PrintStartUpLog(engine::SceneManager& scenes) {
  scenes.SubscribeSceneLoaded([](const engine::SceneInfo& scene, engine::LoadSceneMode) {
    if (scene.name != kStartScene) return;
    vantrel::runtime::LogUtility::SetLogEnabled(true);
    vantrel::runtime::GameManagerFacade::InitialisationComplete::Add([](vantrel::runtime::GameManagerComponent&) {
      vantrel::runtime::LogUtility::SetLogEnabled(vantrel::runtime::BuildInfo::IsDebugBuild());
    });
  });
}
}  // namespace

GameSession::GameSession(const LaunchOptions& options, bool demoEggs) : m_storage(options.dataDir) {
  if (options.seed) engine::Random::InitState(*options.seed);
  RegisterGame(m_registry);

  m_world = std::make_unique<engine::World>();
  auto& scenes = m_world->AddSystem<engine::SceneManager>(*m_world, m_registry);
  m_world->AddSystem<engine::WebRequestSystem>();  // downloads of remote assets and backend requests
  m_world->AddSystem<engine::AndroidBridgeSystem>();  // the platform plug-ins' callbacks
  m_world->AddSystem<engine::messaging::CloudMessagingSystem>();  // push messages and the device token
  // The desktop plays an Android device: its system version is the device profile's level,
  // which advert inclusion and haptics read.
  if (engine::SystemVersion::Text().empty())
    engine::SystemVersion::SetOverride(std::to_string(engine::DeviceProfile::Current().sdkInt));
  if (!options.headless) {
    auto window = engine::WindowBackend::Create("Yolkrise", kScreenWidth, kScreenHeight);
    if (window) {
      m_events = &m_world->AddSystem<engine::EventPump>();
      m_render = &m_world->AddSystem<engine::RenderSystem>(std::move(window));
      engine::AudioSystem::Install(*m_world, engine::MixerAudioBackend::Create());  // silent without a device
    } else {
      engine::Log::Warning("No window could be opened; running headless");
    }
  }
  // Headless frames are drawn only when a screenshot is asked for.
  if (!m_render && options.screenshot)
    if (auto backend = engine::HeadlessBackend::Create(kScreenWidth, kScreenHeight))
      m_render = &m_world->AddSystem<engine::RenderSystem>(std::move(backend));
  m_world->AddSystem<engine::InputSystem>();
  // A desktop window has the tools hidden behind F1 and F2; a headless run only when asked.
  if (options.devTools || options.levelVisualizer || m_events)
    InstallDevTools(*m_world, scenes, options.devTools, options.levelVisualizer);
  m_world->AddSystem<engine::PhysicsSystem>();
  engine::TweenSystem::Install(*m_world);
  engine::FollowCameraSystem::Install(*m_world);

  PrintStartUpLog(scenes);
  ProvideLocalConfiguration(scenes);
  InstallDemoStart(scenes, demoEggs && !m_events, m_events != nullptr);
  scenes.LoadScene(kStartScene);
}

GameSession::~GameSession() {
  m_world->Quit();
  m_world.reset();
  UnregisterGame();
}

}  // namespace yolkrise::app
