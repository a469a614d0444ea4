// The classic game scene as the game opens it: the start scene's managers, then "GameScene"
// building the current level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/logging/log_utility.hpp"
#include "core/register_components.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/popup_service.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/register_components.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/scene/scene_build.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/level_pieces/level_piece_series_loader.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/register_components.hpp"
#include "gameplay/scenes/game_scene_manager.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::LevelEndFlow;
using yolkrise::GameSceneManager;
using yolkrise::GameState;
using yolkrise::GameStateUtility;
using yolkrise::SaveFileAccessor;
using yolkrise::testing::GameSession;

// The cast answers null both when the flow has no game scene and when the scene is of another
// kind, so the tests assert on the result before they use it.
GameSceneManager* SceneManager() { return dynamic_cast<GameSceneManager*>(GameFlowManager::GameScene()); }

// Asks the loader for the expected pieces instead of listing them here, so the tests follow the
// level data. The loaded series is read at once, so the level and checkpoint must name one that
// loads. The IDs come back as a copy.
std::vector<std::string> SeriesOf(int level, int checkpoint) {
  return yolkrise::LevelPieceSeriesLoader::LoadLevelPieceSeries(level, checkpoint)->LevelPieceIDs;
}

TEST(GameScene, BuildsTheCurrentLevelInItsWorldsThemeAndHandsItToTheFlow) {
  GameSession game;
  // A scene that does not open within 10 seconds ends the test here, before the scene's pointers
  // are read.
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  GameSceneManager* scene = SceneManager();
  ASSERT_NE(scene, nullptr);
  EXPECT_NE(GameFlowManager::GameUI(), nullptr);

  // The first level from its start, in the first world's meadow, behind its parallax.
  ASSERT_NE(scene->CurrentSeries, nullptr);
  EXPECT_EQ(scene->CurrentSeries->LevelPieceIDs, SeriesOf(1, 0));
  const auto* generator = scene->LevelGenerator();
  ASSERT_NE(generator, nullptr);
  EXPECT_EQ(generator->CurrentLevelPieceSeries, scene->CurrentSeries);
  // Empty entries in the queue are skipped, so this counts the pieces that exist and not the
  // length of the queue.
  int live = 0;
  for (const auto& piece : generator->LevelPieceQueue()) live += piece ? 1 : 0;
  EXPECT_EQ(live, 10);
  ASSERT_NE(yolkrise::LevelThemeService::GetCurrentTheme(), nullptr);
  EXPECT_EQ(yolkrise::LevelThemeService::GetCurrentTheme()->Key, "Theme1");
  EXPECT_NE(yolkrise::LevelThemeService::GetParallax(), nullptr);

  // The flow has the level: its end where the last piece ends, the bird at its start, and
  // input back once the screen transition has uncovered the level.
  ASSERT_NE(LevelEndFlow::LevelEnd(), nullptr);
  // The length is compared with a world position, which works because the level is laid out from x
  // = 0.
  EXPECT_FLOAT_EQ(LevelEndFlow::LevelEnd()->GetTransform().Position().x, generator->LevelLength());
  const engine::Vec3 bird = GameFlowManager::Player()->GetTransform().Position();
  EXPECT_FLOAT_EQ(bird.x, 2.0f);
  EXPECT_FLOAT_EQ(bird.y, 0.5f);
  EXPECT_TRUE(yolkrise::InputUtility::IsInputEnabled());
  EXPECT_EQ(GameStateUtility::State, GameState::Idle);
  // Checked last, so that a warning logged while the level was built or handed over fails the test
  // too.
  EXPECT_EQ(game.log.CountAtLeast(engine::LogLevel::Warning), 0);
}

// Indices count from zero: 4 means the fifth set, while a level with two sets has only 0 and 1.
// The index is held in the save file and by the checkpoint trigger, so both start out wrong and
// both have to end at 1, as must the generator that builds from it.
TEST(GameScene, ACheckpointBeyondTheLevelsSetsIsCorrectedBeforeTheLevelIsBuilt) {
  // Level 1 has two sets; a save from a longer version of it points at a fifth.
  GameSession game([] {
    SaveFileAccessor::SetCurrentLevelCheckpointIndex(4);
    yolkrise::CheckpointTrigger::SetCurrentCheckpointIndex(4);
  });
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  GameSceneManager* scene = SceneManager();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(SaveFileAccessor::CurrentLevelCheckpointIndex(), 1);
  EXPECT_EQ(yolkrise::CheckpointTrigger::CurrentCheckpointIndex(), 1);
  EXPECT_EQ(scene->LevelGenerator()->CurrentCPIndex, 1);
  EXPECT_EQ(scene->CurrentSeries->LevelPieceIDs, SeriesOf(1, 1));  // the last set only
  // A series runs from its checkpoint to the level's end, so the one from checkpoint 1 is shorter
  // than the one from 0.
  EXPECT_LT(scene->CurrentSeries->LevelPieceIDs.size(), SeriesOf(1, 0).size());
}

struct RecordingPopups : yolkrise::IPopupManager {
  void Init() override {}
  void Deinit() override {}
  // Only the name is kept. The null result means that the code asking for a popup has to manage
  // without its object.
  engine::GameObject* ShowNamedPopup(const std::string& name, bool) override {
    shown.push_back(name);
    return nullptr;
  }
  // Every popup asked for counts as on screen.
  bool IsShownByName(const std::string& name) const override { return std::find(shown.begin(), shown.end(), name) != shown.end(); }
  std::vector<std::string> shown;
};

// The popup can be asked for in two ways, by a direct check and by the configuration event. Both
// are tried in each game state.
TEST(GameScene, TheVersionPopupShowsOnceOnTheTitleAndNeverDuringAGame) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  // Registered after the scene has opened, so requests made during start-up are not in the list.
  RecordingPopups popups;
  yolkrise::PopupService::Register(&popups);
  auto* config = yolkrise::SharedAppConfig::LocalConfig();
  // The configuration is changed in place after the scene has read it. With 2.0 configured over an
  // app at 1.9, only the game state can still hold the popup back.
  config->GameConfig.ForceUpdatePopupEnable = true;
  config->GameConfig.LatestVersionString = "2.0";
  vantrel::AppInfo::SetVersion("1.9");
  GameSceneManager* scene = SceneManager();
  ASSERT_NE(scene, nullptr);

  // During a game neither the check nor a configuration update shows it.
  GameStateUtility::State = GameState::InGame;
  scene->CheckVersionUpdatePopup();
  vantrel::observing::ObserverHub::NotifyObservers(vantrel::features::AppConfigUpdatedEvent{});
  EXPECT_TRUE(popups.shown.empty());

  // On the title a configuration update shows it once and brings the title screen up.
  GameStateUtility::State = GameState::Idle;
  // The same event as before with only the state changed: the refusals during the game must not
  // have used up the one showing.
  vantrel::observing::ObserverHub::NotifyObservers(vantrel::features::AppConfigUpdatedEvent{});
  EXPECT_EQ(popups.shown, std::vector<std::string>{"VersionUpdate"});
  EXPECT_EQ(scene->CurrentUIType(), yolkrise::UIType::Title);
  // The direct check comes after the event has shown the popup and must add no second entry.
  scene->CheckVersionUpdatePopup();
  EXPECT_EQ(popups.shown.size(), 1u);
  EXPECT_EQ(game.Sandbox().Settings().GetString(GameSceneManager::PreviousLatestVersionStringKey), "2.0");
  // The recorder is a local declared after the session and so is destroyed before it. Clearing the
  // service keeps the session's teardown from reaching a recorder that is gone.
  yolkrise::PopupService::Register(nullptr);
}

}  // namespace

namespace {

using yolkrise::UIType;

// A scene manager with a title and a gameplay screen and nothing else, not yet stepped.
class SceneScreens : public ::testing::Test {
 protected:
  SceneScreens() {
    engine::RegisterComponents(m_registry);
    yolkrise::core::RegisterComponents(m_registry);
    yolkrise::gameplay::RegisterComponents(m_registry);
    // The scene text below names this type, so the registry must know it before the build starts.
    m_registry.Register<yolkrise::BaseUIController>();
    engine::SceneBuild build(world, m_registry);
    // Title starts active and Gameplay inactive, so the first swap has to change both. The
    // manager's two fields refer to the screens by object name; no field is given for a game over
    // screen, which makes that the missing one.
    build.AddScene(*engine::serialization::ParseJson(R"({"objects": [
      {"name": "Title", "components": [{"type": "BaseUIController"}]},
      {"name": "Gameplay", "active": false, "components": [{"type": "BaseUIController"}]},
      {"name": "Manager", "components": [{"type": "GameSceneManager", "fields": {
         "_TitleUIController": {"ref": "Title"}, "_GameplayUIController": {"ref": "Gameplay"}}}]}]})"),
                   "screens");
    build.Finish();
    // Looked up only after the build is finished. The world owns the manager, so the fixture keeps
    // a plain pointer.
    manager = world.FindGameObject("Manager")->GetComponent<GameSceneManager>();
  }
  // A destructor's body runs before the members go, so the world quits while the registry and the
  // log capture still exist.
  ~SceneScreens() override {
    world.Quit();
  }
  bool Active(yolkrise::BaseUIController* screen) { return screen->GetGameObject().ActiveSelf(); }

  engine::ComponentRegistry m_registry;
  engine::LogCapture log;
  engine::World world;
  GameSceneManager* manager = nullptr;
};

// The rows run in order on one scene, so each expects the state that the rows before it left
// behind.
TEST_F(SceneScreens, SwapHidesOneScreenShowsTheOtherAndRemembersItButNeverSwapsToAScreenTheSceneLacks) {
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  struct Case {
    UIType from, to;
    bool swapped;
    bool titleActive, gameplayActive;
    const char* current;  // the current screen's object
    UIType currentType;
    const char* line;
  };
  // The same line is expected in two rows, which is how the test sees that repeating the request
  // logs nothing new.
  const char* missing = "There is no GameOver screen in this scene; the screen shown stays";
  // Title to Gameplay hides one and shows the other. Gameplay to GameOver then fails twice,
  // leaving Gameplay active and current. Unset to Title has nothing to hide, so Title joins
  // Gameplay and both are active, with Title as the current one.
  const std::vector<Case> cases = {
      {UIType::Title, UIType::Gameplay, true, false, true, "Gameplay", UIType::Gameplay,
       "-=-=-=-=-=-=-=->>>> CURRENT UI CONTROLLER IS Gameplay"},
      {UIType::Gameplay, UIType::GameOver, false, false, true, "Gameplay", UIType::Gameplay, missing},
      {UIType::Gameplay, UIType::GameOver, false, false, true, "Gameplay", UIType::Gameplay, missing},
      {UIType::Unset, UIType::Title, true, true, true, "Title", UIType::Title, "-=-=-=-=-=-=-=->>>> CURRENT UI CONTROLLER IS Title"},
  };
  // The manager is already the flow's UI although the world has not been stepped, so building the
  // scene is enough to register it.
  ASSERT_EQ(GameFlowManager::GameUI(), manager);
  ASSERT_NE(manager->GameplayUIController(), nullptr);
  for (const Case& c : cases) {
    // Names the requested screen type by its number in any failure of this row.
    SCOPED_TRACE(static_cast<int>(c.to));
    EXPECT_EQ(manager->SwapUI(c.from, c.to), c.swapped);
    EXPECT_EQ(Active(manager->TitleScreenUIController()), c.titleActive);
    EXPECT_EQ(Active(manager->GameplayUIController()), c.gameplayActive);
    yolkrise::BaseUIController* current = manager->CurrentUIController();
    EXPECT_EQ(current ? current->GetGameObject().Name() : "none", c.current);
    // The count covers the whole log so far, not just this row, so a line that was logged again by
    // a later row would give 2.
    EXPECT_EQ(log.Count(c.line), 1) << c.line << ": the missing screen is logged once";
    EXPECT_EQ(manager->CurrentUIType(), c.currentType);
    EXPECT_EQ(yolkrise::AnalyticsGameDataService::CurrentScreen(), c.currentType);
  }
  // Title exists but is a plain screen, so asking for it as a transition gives null, while asking
  // for its own kind gives the screen.
  EXPECT_EQ(manager->ShowUIAs<yolkrise::TransitionUIController>(UIType::Title), nullptr);  // not of that kind
  EXPECT_NE(manager->ShowUIAs<yolkrise::BaseUIController>(UIType::Title), nullptr);
}

}  // namespace

namespace {

TEST(GameScene, ALevelThatIsAMiniGameIsBuiltAndHandedOverBeforeTheMiniGameOpens) {
  // Set before the session starts, so that the first level the game scene builds is already the
  // mini-game level.
  GameSession game([] { yolkrise::LevelProgressionService::SetCurrentClassicLevel(5); });
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  // Checked while the game scene is still the one open: the level's end exists before the
  // mini-game scene replaces it.
  EXPECT_NE(LevelEndFlow::LevelEnd(), nullptr);
  EXPECT_TRUE(yolkrise::MiniGameService::IsMinigameInitialSceneOnNextLaunch());  // offered again if interrupted
  ASSERT_TRUE(game.StepUntilScene("MiniGameScene", 3.0));
  EXPECT_EQ(GameFlowManager::CurrentGameType(), yolkrise::GameType::MiniGame);
}

}  // namespace
