#include "app/game_loop.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <SDL2/SDL_timer.h>

#include "app/flat_test_strip.hpp"
#include "app/local_configuration.hpp"
#include "app/persistent_storage.hpp"
#include "core/logging/build_info.hpp"
#include "core/logging/log_utility.hpp"
#include "core/facades/game_flow_registration.hpp"
#include "core/models/type_resolver.hpp"
#include "core/register_components.hpp"
#include "core/runtime/game_manager_component.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "engine/camera/follow_camera_system.hpp"
#include "engine/input/input_system.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/register_components.hpp"
#include "gameplay/skins/resource_player_skin_database.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/register_components.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window_backend.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tween_system.hpp"

namespace yolkrise::app {

namespace {
constexpr double kHeadlessDelta = 1.0 / 60.0;
constexpr long kHeadlessFrames = 120;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
// A window frame longer than this (a stall, a breakpoint) counts as this long.
constexpr double kLongestWindowDelta = 0.1;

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

std::string ActiveSceneName(const engine::World& world) {
  const engine::SceneInfo* scene = world.FindScene(world.ActiveScene());
  return scene ? scene->name : std::string("none");
}

long RunHeadless(engine::World& world, long frames) {
  for (long i = 0; i < frames; ++i) world.Step(kHeadlessDelta);
  return frames;
}

// Steps with the real time each frame took, paced to the target frame rate when the
// display does not pace the presentation.
long RunWindow(engine::World& world, engine::EventPump& events, std::optional<long> frames) {
  using Clock = std::chrono::steady_clock;
  long ran = 0;
  auto last = Clock::now();
  while (!events.QuitRequested() && (!frames || ran < *frames)) {
    const auto now = Clock::now();
    const double delta = std::min(std::chrono::duration<double>(now - last).count(), kLongestWindowDelta);
    last = now;
    world.Step(delta);
    ++ran;
    const int target = world.GetTime().TargetFrameRate();
    if (target > 0) {
      const double spent = std::chrono::duration<double>(Clock::now() - now).count();
      const double wait = 1.0 / target - spent;
      if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
  }
  return ran;
}
}  // namespace

int RunGame(const LaunchOptions& options) {
  const PersistentStorage storage(options.dataDir);  // outlives the world, which saves into it
  engine::ComponentRegistry registry;  // outlives the world, which builds from it
  engine::RegisterComponents(registry);
  yolkrise::core::RegisterComponents(registry);
  yolkrise::gameplay::RegisterComponents(registry);
  vantrel::models::RegisterModelTypes();
  GameFlowRegistration::Install([](YolkriseGameManagerComponent& manager) { GameFlowManager::Register(manager); });
  const ResourcePlayerSkinDatabase skins;  // until the economy's skin database exists
  PlayerSkinDatabaseService::Register(&skins);

  engine::World world;
  auto& scenes = world.AddSystem<engine::SceneManager>(world, registry);
  world.AddSystem<engine::WebRequestSystem>();  // downloads of remote assets and backend requests
  engine::EventPump* events = nullptr;
  engine::RenderSystem* render = nullptr;
  if (!options.headless) {
    auto window = engine::WindowBackend::Create("Yolkrise", kScreenWidth, kScreenHeight);
    if (window) {
      events = &world.AddSystem<engine::EventPump>();
      render = &world.AddSystem<engine::RenderSystem>(std::move(window));
    } else {
      engine::Log::Warning("No window could be opened; running headless");
    }
  }
  // Headless frames are drawn only when a screenshot is asked for.
  if (!render && options.screenshot)
    if (auto backend = engine::HeadlessBackend::Create(kScreenWidth, kScreenHeight))
      render = &world.AddSystem<engine::RenderSystem>(std::move(backend));
  world.AddSystem<engine::InputSystem>();
  world.AddSystem<engine::PhysicsSystem>();
  engine::TweenSystem::Install(world);
  engine::FollowCameraSystem::Install(world);

  PrintStartUpLog(scenes);
  ProvideLocalConfiguration(scenes);
  InstallFlatTestStrip(scenes, !events);
  scenes.LoadScene(kStartScene);

  const long ran = events ? RunWindow(world, *events, options.frames)
                          : RunHeadless(world, options.frames.value_or(kHeadlessFrames));
  int exitCode = 0;
  if (options.screenshot && !(render && render->SaveScreenshot(*options.screenshot))) {
    engine::Log::Error("The screenshot " + options.screenshot->string() + " could not be saved");
    exitCode = 1;
  }
  std::printf("Ran %ld frames; scene %s.\n", ran, ActiveSceneName(world).c_str());
  world.Quit();
  PlayerSkinDatabaseService::Register(nullptr);
  return exitCode;
}

}  // namespace yolkrise::app
