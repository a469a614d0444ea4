/*
 * Writes a small set of scenes into a temporary asset folder, starts the game on them and lets a
 * test tap, wait and read the screens. The constructor prepares the folder and the world, and
 * `StartUp` then loads the start scene followed by the game scene. `FlowTestLevel`, placed in each
 * written level, hands the level to the game flow and counts the loads that `WaitForLevelLoads`
 * waits for. The reading methods go through `GameFlowManager::GameUI()`, so they follow whichever
 * scene manager is registered there at the time.
 */
#include "tests/support/flow_world.hpp"

#include <stdexcept>

#include "core/runtime/game_manager_facade.hpp"
#include "engine/platform/paths.hpp"
#include "engine/scene/field_binder.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"
#include "tests/support/gameplay_statics.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/main_control.hpp"
#include "tests/support/ui_tree.hpp"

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
  // Static because each scene load makes a new component: the count has to run on across loads.
  // `ResetStatics` puts it back to zero between worlds.
  static inline int s_loads = 0;

 protected:
  void Awake() override { RegisterWithGameFlow(); }
  // The level script is looked up on the same object, which is why the written scene puts both
  // components on "Level". Without one nothing is handed over, yet the load still counts.
  void Start() override {
    if (auto* level = GetGameObject().GetComponent<LevelBaseScript>()) GameFlowManager::HandleLevelLoaded(*level);
    InputUtility::EnableInput(true);
    ++s_loads;
  }
};

void ResetStatics() {
  ResetGameplayStatics();
  FlowTestLevel::s_loads = 0;
}

// The shipped assets but for the scenes: each entry is linked into the test's folder.
void LinkShippedAssets(const std::filesystem::path& shipped, const std::filesystem::path& into) {
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    // A link to the scenes folder would send the scene files written later into the shipped
    // assets, so this test gets a real folder of its own instead.
    if (entry.path().filename() == "scenes") continue;
    std::filesystem::create_directory_symlink(entry.path(), into / entry.path().filename());
  }
  std::filesystem::create_directories(into / "scenes");
  std::filesystem::copy_file(shipped / "scenes" / "EmptyScene.json", into / "scenes" / "EmptyScene.json");
}

// `levelObjects` is followed by a comma in the JSON built here, so it must hold at least one
// object and end without a comma; an empty string would leave a list that starts with a comma.
std::filesystem::path PreparedAssets(const TempDir& dir, const std::string& levelObjects) {
  LinkShippedAssets(engine::Paths::StreamingAssetsPath(), dir.Path());
  WriteTextFile(dir.Path() / "scenes" / (std::string(kStartScene) + ".json"), kStartTree);
  // Only the title is left active among the five screens; the others start hidden until the scene
  // manager switches to them. The names in the `ref` fields must match the object names further
  // down.
  const std::string level = R"({"objects": [)" + levelObjects + R"(,
    {"name": "CameraController", "components": [{"type": "VirtualCameraController", "fields": {"ShakeTime": 0.5}}]},
    {"name": "Level", "components": [{"type": "LevelBaseScript", "fields": {"StartPosition": {"x": 0, "y": 0.46}}},
      {"type": "FlowTestLevel", "fields": {
        "_TitleUIController": {"ref": "TitleUI", "component": "TitleUIController"},
        "_GameplayUIController": {"ref": "GameplayUI", "component": "GameplayUIController"},
        "_GameOverUIController": {"ref": "GameOverUI", "component": "GameOverUIController"},
        "_LevelEndUI": {"ref": "LevelEndUI", "component": "LevelEndUIController"},
        "_LevelEndUIMini": {"ref": "LevelEndMiniUI", "component": "LevelEndUIMiniGameController"}}}]},
    {"name": "TitleUI", "prefab": "Prefabs/Screens/Title"},
    {"name": "GameplayUI", "prefab": "Prefabs/Screens/Gameplay", "active": false},
    {"name": "GameOverUI", "prefab": "Prefabs/Screens/GameOver", "active": false},
    {"name": "LevelEndUI", "prefab": "Prefabs/Screens/LevelEnd", "active": false},
    {"name": "LevelEndMiniUI", "prefab": "Prefabs/Screens/LevelEndMini", "active": false}
  ]})";
  // The mini-game scene plays the same level.
  for (const char* scene : {"GameScene.json", "MiniGameScene.json"}) WriteTextFile(dir.Path() / "scenes" / scene, level);
  return dir.Path();
}

}  // namespace

// The order of the members carries this constructor. `m_assets` exists before `PreparedAssets`
// fills it, and the shipped path is read there before `m_root` is built from the result. On the
// way out the world goes before `m_loadedScenes`, which its callback writes to, and before the
// services it was made from.
FlowWorld::FlowWorld(std::string levelObjects, const std::function<void(SharedAppConfig&)>& tune)
    : m_root(PreparedAssets(m_assets, levelObjects)), m_services(tune, ResetStatics) {
  // Registered before any scene is loaded, since the written levels name this type.
  m_services.Registry().Register<FlowTestLevel>();
  m_world = m_services.MakeWorld();
  m_scenes = m_world->GetSystem<engine::SceneManager>();
  m_input = m_world->GetSystem<engine::InputSystem>();
  m_scenes->SubscribeSceneLoaded(
      [this](const engine::SceneInfo& scene, engine::LoadSceneMode) { m_loadedScenes.push_back(scene.name); });
}

FlowWorld::~FlowWorld() { m_world->Quit(); }

// Waits at most 3 seconds, 180 frames, for the game manager and then at most 5 seconds, 300
// frames, for the level. A missed wait throws, so a test doesn't go on with a half-built game.
void FlowWorld::StartUp() {
  m_scenes->LoadScene(kStartScene);
  if (!StepUntil([] { return vantrel::runtime::GameManagerFacade::IsInitialized(); }, 3.0))
    throw std::runtime_error("start-up did not complete");
  StepSeconds(0.1);  // the skins load asynchronously
  m_scenes->LoadScene("GameScene");
  if (!WaitForLevelLoads(1)) throw std::runtime_error("the game scene did not load its level");
  Step(2);
  // Only the list of names starts afresh. The load count stays, so after the one load above a test
  // that waits for the next level asks for 2.
  m_loadedScenes.clear();
}

// `count` is a total since the statics were reset, not a number of further loads: a total already
// reached returns true without stepping a frame.
bool FlowWorld::WaitForLevelLoads(int count, double seconds) {
  return StepUntil([count] { return FlowTestLevel::s_loads >= count; }, seconds);
}

int FlowWorld::LevelLoads() const { return FlowTestLevel::s_loads; }

namespace {

// Null when no game UI is registered or when it is of another type; `ScreenOf` and `Shown` both
// check for that.
const BaseSceneManager* Scene() { return dynamic_cast<const BaseSceneManager*>(GameFlowManager::GameUI()); }

// Any type without a case here, `UIType::Unset` among them, gives null, which `TextOf` turns into
// an empty string.
BaseUIController* ScreenOf(UIType type) {
  const BaseSceneManager* scene = Scene();
  if (!scene) return nullptr;
  switch (type) {
    case UIType::Title: return scene->TitleScreenUIController();
    case UIType::Gameplay: return scene->GameplayUIController();
    case UIType::GameOver: return scene->GameOverUIController();
    case UIType::LevelEnd: return scene->LevelEndUIController();
    case UIType::LevelEndMini: return scene->LevelEndUIMini();
    default: return nullptr;
  }
}

}  // namespace

UIType FlowWorld::Shown() const {
  const BaseSceneManager* scene = Scene();
  if (!scene) return UIType::Unset;
  // A level is opened on its title; the scene records a screen from its first switch on.
  if (scene->CurrentUIType() == UIType::Unset && GameStateUtility::State == GameState::Idle) return UIType::Title;
  // Once the game has left idle without a recorded switch, this still answers `Unset` rather than
  // the title.
  return scene->CurrentUIType();
}

// A missing scene, screen, element or text component gives an empty string, the same as an element
// with no text, so a mistyped path can pass a check for emptiness.
std::string FlowWorld::TextOf(UIType screen, const std::string& path) const {
  const BaseUIController* controller = ScreenOf(screen);
  const engine::Transform* found = controller ? controller->GetTransform().Find(path) : nullptr;
  const auto* text = found ? found->GetGameObject().GetComponent<BaseTextComponent>() : nullptr;
  return text ? text->Text() : std::string();
}

void FlowWorld::Tap() {
  const engine::GameObject* control = ShownMainControl();
  // The point is taken before the touch begins, as the frame stepped below may already change the
  // screen.
  const engine::Vec2 at = control ? UiTree::CentreOf(*control) : engine::Vec2{640.0f, 360.0f};
  m_input->Script().BeginTouch(0, at);
  // One frame must run between touch and lift, or no frame would see the finger down; the second
  // step lets the game see the lift.
  Step();
  m_input->Script().EndTouch(0);
  Step();
}

}  // namespace yolkrise::testing
