#include "tests/support/flow_world.hpp"

#include <stdexcept>

#include "core/facades/ads_manager.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "engine/platform/paths.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_number_migration.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"
#include "tests/support/gameplay_statics.hpp"
#include "ui/stand_in/stand_in_game_ui.hpp"

namespace yolkrise::testing {

namespace {

constexpr const char* kStartScene = "FlowStart";

// The kept objects, as the start scene has them.
constexpr const char* kStartTree = R"({"objects": [
  {"name": "GameContext", "components": [{"type": "GameContext"}]},
  {"name": "GameManager", "components": [{"type": "YolkriseGameManagerComponent"}], "children": [
    {"name": "Security", "components": [{"type": "SecurityManagerComponent"}]},
    {"name": "Persistence", "components": [{"type": "PersistenceManagerComponent",
      "fields": {"_ValidSceneNamesForSaving": ["GameScene"]}}]},
    {"name": "Reset", "components": [{"type": "ResetManagerComponent"}]},
    {"name": "LevelDatabase", "components": [{"type": "LevelInfoDatabaseManagerComponent"}]},
    {"name": "LevelProgression", "components": [{"type": "LevelProgressionManagerComponent",
      "fields": {"_WorldPackManager": {"ref": "GameManager/WorldPacks", "component": "WorldPackManagerComponent"}}}]},
    {"name": "WorldPacks", "components": [{"type": "WorldPackManagerComponent"}]},
    {"name": "Input", "components": [{"type": "InputManagerComponent"}]},
    {"name": "FeverMode", "components": [{"type": "FeverModeManagerComponent"}]},
    {"name": "Score", "components": [{"type": "ScoreManagerComponent"}]},
    {"name": "EggPools", "prefab": "Prefabs/EggPools"},
    {"name": "Player", "prefab": "Prefabs/Bird"},
    {"name": "Gameplay", "components": [{"type": "GameplayManagerComponent", "fields": {
      "PlayerDisplay": {"Display": {"ref": "GameManager/Player/Display"}},
      "PlayerAnimationHandler": {"ref": "GameManager/Player"}}}]}
  ]}
]})";

// What a game scene manager does on its first frame once its level is built: the level goes
// to the game flow, and the screen transition, over at once, gives input back.
class FlowTestLevel final : public BaseSceneManager {
  ENGINE_COMPONENT("FlowTestLevel")
 public:
  static inline int s_loads = 0;

 protected:
  void Awake() override { RegisterWithGameFlow(); }
  void Start() override {
    if (auto* level = GetGameObject().GetComponent<LevelBaseScript>()) GameFlowManager::HandleLevelLoaded(*level);
    InputUtility::EnableInput(true);
    ++s_loads;
  }
};

void ResetStatics() {
  ResetGameplayStatics();
  PostGameChainSteps::Reset();
  LevelProgressionService::Register(nullptr);
  LevelProgressionService::SetShouldPatchSaveDataAfterMinigame(false);
  LevelInfoService::Register(nullptr);
  LevelNumberMigration::Reset();
  CurrentLevelUtility::SetReplayLevel(0);
  CurrentLevelUtility::SetPlayingLevel(0);
  vantrel::ads::AdsManager::RegisterOffers(nullptr);
  FlowTestLevel::s_loads = 0;
}

// The shipped assets but for the scenes: each entry is linked into the test's folder.
void LinkShippedAssets(const std::filesystem::path& shipped, const std::filesystem::path& into) {
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    if (entry.path().filename() == "scenes") continue;
    std::filesystem::create_directory_symlink(entry.path(), into / entry.path().filename());
  }
  std::filesystem::create_directories(into / "scenes");
  std::filesystem::copy_file(shipped / "scenes" / "EmptyScene.json", into / "scenes" / "EmptyScene.json");
}

std::filesystem::path PreparedAssets(const TempDir& dir, const std::string& levelObjects) {
  LinkShippedAssets(engine::Paths::StreamingAssetsPath(), dir.Path());
  WriteTextFile(dir.Path() / "scenes" / (std::string(kStartScene) + ".json"), kStartTree);
  const std::string level = R"({"objects": [)" + levelObjects + R"(,
    {"name": "CameraController", "components": [{"type": "VirtualCameraController", "fields": {"ShakeTime": 0.5}}]},
    {"name": "Level", "components": [{"type": "LevelBaseScript", "fields": {"StartPosition": {"x": 0, "y": 0.46}}},
      {"type": "FlowTestLevel"}]},
    {"name": "StandInUI", "components": [{"type": "StandInGameUI"}]}
  ]})";
  // The mini-game scene plays the same level.
  for (const char* scene : {"GameScene.json", "MiniGameScene.json"}) WriteTextFile(dir.Path() / "scenes" / scene, level);
  return dir.Path();
}

}  // namespace

FlowWorld::FlowWorld(std::string levelObjects, const std::function<void(SharedAppConfig&)>& tune)
    : m_root(PreparedAssets(m_assets, levelObjects)), m_services(tune, ResetStatics) {
  m_services.Registry().Register<FlowTestLevel>();
  m_world = m_services.MakeWorld();
  m_scenes = m_world->GetSystem<engine::SceneManager>();
  m_input = m_world->GetSystem<engine::InputSystem>();
  m_scenes->SubscribeSceneLoaded(
      [this](const engine::SceneInfo& scene, engine::LoadSceneMode) { m_loadedScenes.push_back(scene.name); });
}

FlowWorld::~FlowWorld() { m_world->Quit(); }

void FlowWorld::StartUp() {
  m_scenes->LoadScene(kStartScene);
  if (!StepUntil([] { return vantrel::runtime::GameManagerFacade::IsInitialized(); }, 3.0))
    throw std::runtime_error("start-up did not complete");
  StepSeconds(0.1);  // the skins load asynchronously
  m_scenes->LoadScene("GameScene");
  if (!WaitForLevelLoads(1)) throw std::runtime_error("the game scene did not load its level");
  Step(2);
  m_loadedScenes.clear();
}

bool FlowWorld::WaitForLevelLoads(int count, double seconds) {
  return StepUntil([count] { return FlowTestLevel::s_loads >= count; }, seconds);
}

int FlowWorld::LevelLoads() const { return FlowTestLevel::s_loads; }

void FlowWorld::Tap() {
  m_input->Script().BeginTouch(0, {640.0f, 360.0f});
  Step();
  m_input->Script().EndTouch(0);
  Step();
}

StandInGameUI* FlowWorld::Screens() const { return m_world->FindObjectOfType<StandInGameUI>(); }

}  // namespace yolkrise::testing
