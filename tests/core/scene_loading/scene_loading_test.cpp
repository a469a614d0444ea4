/*
 * Runs the asynchronous scene loader in a real world with scene files written to a temporary
 * folder. A loading scene brings up the game manager, the loader and a visualiser; the loader
 * holds the next scene at 90% until start-up completes, then activates it. Frames are stepped by
 * hand with a fixed length, so the expected states depend on exact step counts. The tests share
 * static state, namely the loader's context, the launch answer and the flag that releases
 * start-up, and the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/mini_game_launch.hpp"
#include "core/logging/log_utility.hpp"
#include "core/register_components.hpp"
#include "core/runtime/game_component.hpp"
#include "core/startup/game_manager_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/scene_loading/async_scene_loader.hpp"
#include "core/scene_loading/loading_visualiser_canvas_component.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using vantrel::runtime::AsyncSceneLoader;
using vantrel::runtime::LoadingVisualiserCanvasComponent;
using vantrel::runtime::ProgressBarComponent;

// Frame length in seconds. Timed behaviour is counted in these frames: the visualiser's 0.5 s
// closing animation takes 5 of them.
constexpr double kFrame = 0.1;

// A start-up component that holds start-up until the test releases it.
class HeldStartup : public vantrel::runtime::VantrelBehaviour, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("HeldStartup")
 public:
  // Static, because the component is created by the scene loader and the tests have no handle on
  // it. It survives from test to test, so the fixture clears it.
  static inline bool s_released = false;
  // Looks at the flag once per frame and ends when it is set. If the flag is set before the scene
  // loads, the routine ends without waiting a frame.
  engine::Routine InitialiseComponent() override {
    while (!s_released) co_await engine::NextFrame();
  }
};

// `canvas` controls only the loader's link to the visualiser; the visualiser object is in the
// scene either way.
struct LoadingSetup {
  bool canvas = true;
  bool autoDestroy = true;
};

// An assets folder with a loading scene (game manager, loader, visualiser) and two scenes.
class SceneLoading : public ::testing::Test {
 protected:
  // Static state is cleared first, since an earlier test may have left its own. Component types
  // must be registered before a scene that names them is loaded.
  SceneLoading() {
    HeldStartup::s_released = false;
    AsyncSceneLoader::SetContext(nullptr);
    yolkrise::MiniGameLaunch::Install({});
    yolkrise::core::RegisterComponents(m_registry);
    m_registry.Register<vantrel::runtime::GameManagerComponent>();
    m_registry.Register<HeldStartup>();
    m_registry.Register<engine::TextRenderer>();
    Write("scenes/GameScene.json", R"({"objects": [{"name": "Level"}]})");
    Write("scenes/MiniGameScene.json", R"({"objects": [{"name": "MiniGame"}]})");
  }
  // Removes the launch answer a test may have installed and turns the log back on for whatever
  // runs next.
  ~SceneLoading() override {
    yolkrise::MiniGameLaunch::Install({});
    vantrel::runtime::LogUtility::SetLogEnabled(true);
  }

  void Write(const std::string& relative, std::string_view text) {
    yolkrise::testing::WriteTextFile(m_dir.Path() / relative, text);
  }
  // Builds the JSON by joining pieces, so commas matter. `loaderFields` must not be empty, because
  // the canvas link after it begins with a comma; `moreObjects` must bring its own leading comma.
  // The refs are object names or paths from a root object, such as Visualiser/Bar/Fill, and must
  // match the names written here.
  void WriteLoadingScene(const LoadingSetup& setup, const std::string& loaderFields = R"("_NextScene": "GameScene")",
                         const std::string& moreObjects = "") {
    const std::string canvasLink =
        setup.canvas ? R"(, "_LoadingCanvas": {"ref": "Visualiser", "component": "LoadingVisualiserCanvasComponent"})" : "";
    Write("scenes/Loading.json", std::string(R"({"objects": [
      {"name": "GameManager", "components": [{"type": "GameManagerComponent"}],
       "children": [{"name": "Held", "components": [{"type": "HeldStartup"}]}]},
      {"name": "Loader", "components": [{"type": "LoadingSceneManagerComponent", "fields": {)") +
                                      loaderFields + canvasLink + R"(}}]},
      {"name": "Visualiser", "components": [{"type": "LoadingVisualiserCanvasComponent", "fields": {
         "_AutoDestroyLoadingVisualiser": )" + (setup.autoDestroy ? "true" : "false") + R"(,
         "_CompleteAnimationDuration": 0.5,
         "_ProgressText": {"ref": "Visualiser/Text"}, "_ProgressBar": {"ref": "Visualiser/Bar"}}}],
       "children": [{"name": "Text", "components": [{"type": "TextRenderer"}]},
                    {"name": "Bar", "components": [{"type": "ProgressBarComponent", "fields": {"_Fill": {"ref": "Visualiser/Bar/Fill"}}}],
                     "children": [{"name": "Fill"}]}]})" + moreObjects + R"(
    ]})");
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) m_world.Step(kFrame);
  }
  // Loads the loading scene and steps until the loader has started the next scene's load.
  void StartLoading() {
    // Three frames in all. The log is switched on after the first, once the game manager has woken
    // and set it, and before the loader writes the progress lines that the tests look for.
    m_scenes.LoadScene("Loading");
    Step(1);
    // The game manager switched the runtime log to the build's flag; these tests read it.
    vantrel::runtime::LogUtility::SetLogEnabled(true);
    Step(2);
  }
  // Gives "(gone)" when the text object no longer exists, so a test can check for a removed
  // visualiser without a null access.
  std::string ShownText() {
    engine::GameObject* text = m_world.FindGameObject("Text");
    return text ? text->GetComponent<engine::TextRenderer>()->Text() : "(gone)";
  }
  // Unlike ShownText, this needs the bar to exist.
  float BarProgress() { return m_world.FindGameObject("Bar")->GetComponent<ProgressBarComponent>()->Progress(); }
  bool Exists(const char* name) { return m_world.FindGameObject(name) != nullptr; }

  // The order of the members matters. The folder must exist before the resources root points at
  // it, and the scene manager is built from the world and the registry. Destruction runs in
  // reverse, so the world goes before the registry and the folder.
  yolkrise::testing::TempDir m_dir;
  yolkrise::testing::ScopedResourcesRoot m_root{m_dir.Path()};
  engine::ComponentRegistry m_registry;
  engine::LogCapture m_log;
  engine::World m_world;
  engine::SceneManager& m_scenes = m_world.AddSystem<engine::SceneManager>(m_world, m_registry);
};

TEST_F(SceneLoading, HoldsAtNinetyPercentUntilStartUpIsCompleteThenActivates) {
  WriteLoadingScene({});
  StartLoading();
  // Far more frames than the load needs, which shows that it is start-up and not loading time that
  // holds the progress at 0.9.
  Step(10);
  EXPECT_EQ(ShownText(), "90%");
  EXPECT_FLOAT_EQ(BarProgress(), 0.9f);
  EXPECT_FLOAT_EQ(m_world.FindGameObject("Fill")->GetTransform().LocalScale().x, 0.9f);
  EXPECT_FALSE(Exists("Level"));
  EXPECT_TRUE(m_log.Contains("Loading GameScene: 0.9"));

  HeldStartup::s_released = true;
  Step(2);
  EXPECT_EQ(ShownText(), "100%");
  EXPECT_FALSE(Exists("Level"));  // the visualiser's closing animation comes first
  // Lets the 5 frames of the closing animation pass; only then is the next scene activated and the
  // loading scene's objects removed.
  Step(5);
  EXPECT_TRUE(Exists("Level"));
  EXPECT_FALSE(Exists("Visualiser"));
  EXPECT_FALSE(Exists("Loader"));
  EXPECT_TRUE(Exists("GameManager"));  // start-up's services outlive the loading scene
}

TEST_F(SceneLoading, AFinishedStartUpActivatesAsSoonAsTheLoadIsDoneAndAKeptVisualiserWaitsForComplete) {
  HeldStartup::s_released = true;
  WriteLoadingScene({.canvas = true, .autoDestroy = false});
  StartLoading();
  // The frame whose end finished loading is followed by the one that shows 100% and activates.
  Step(1);
  // With autoDestroy off there is no closing animation to wait for, so the scene opens in the same
  // frame that shows 100%.
  EXPECT_TRUE(Exists("Level"));
  EXPECT_EQ(ShownText(), "100%");
  EXPECT_TRUE(Exists("Visualiser"));
  EXPECT_FALSE(Exists("Loader"));

  // Complete() only returns a routine, and some component has to run it. The game manager serves
  // because it outlives the loading scene.
  m_world.FindGameObject("GameManager")
      ->GetComponent<vantrel::runtime::GameManagerComponent>()
      ->StartRoutine(LoadingVisualiserCanvasComponent::Complete());
  // 4 frames are 0.4 s, short of the 0.5 s animation; the 2 frames that follow take it past the
  // end.
  Step(4);
  EXPECT_TRUE(Exists("Visualiser"));
  Step(2);
  EXPECT_FALSE(Exists("Visualiser"));
}

TEST_F(SceneLoading, WithoutAVisualiserTheLoadRunsTheSame) {
  HeldStartup::s_released = true;
  WriteLoadingScene({.canvas = false});
  StartLoading();
  Step(1);
  EXPECT_TRUE(Exists("Level"));
  // The visualiser was in the scene but not linked to the loader, so it went away with the loading
  // scene.
  EXPECT_EQ(ShownText(), "(gone)");
}

// Records each call as text, in order. The routines finish at once, so the listener adds no
// waiting of its own.
class SceneLoadProbe : public engine::Component, public vantrel::runtime::ISceneLoadListener {
  ENGINE_COMPONENT("SceneLoadProbe")
 public:
  std::vector<std::string> calls;
  engine::Routine OnSceneLoadStarted(std::string name) override {
    calls.push_back("started " + name);
    co_return;
  }
  engine::Routine OnSceneLoadProgressUpdated(std::string name, float progress) override {
    calls.push_back("progress " + name + " " + LoadingVisualiserCanvasComponent::FormatPercent(progress));
    co_return;
  }
  engine::Routine OnSceneLoadComplete(std::string name) override {
    calls.push_back("complete " + name);
    co_return;
  }
};

TEST_F(SceneLoading, WithoutAContextNothingIsLoadedAndNoListenerIsCalled) {
  // No game manager is created here and the fixture has cleared the context, so the request has
  // nothing to run on and is dropped, even though the scene file exists.
  auto& probe = m_world.CreateGameObject("Probe").AddComponent<SceneLoadProbe>();
  AsyncSceneLoader::LoadSceneAsync("GameScene", &probe);
  Step(5);
  EXPECT_FALSE(Exists("Level"));
  EXPECT_TRUE(probe.calls.empty());
}

TEST_F(SceneLoading, TheLoaderTellsItsListenerEachStepAndForgetsOneThatWentAway) {
  // Creating the manager is what gives the loader its context, in contrast to the test above.
  m_world.CreateGameObject("GameManager").AddComponent<vantrel::runtime::GameManagerComponent>();
  auto& probe = m_world.CreateGameObject("Probe").AddComponent<SceneLoadProbe>();
  // Without this the probe would be destroyed with the old scene, before the completion call.
  m_world.DontDestroyOnLoad(probe.GetGameObject());
  AsyncSceneLoader::LoadSceneAsync("GameScene", &probe);
  Step(2);
  EXPECT_TRUE(Exists("Level"));
  // Progress is reported at 0% and 90% and then as completion; there is no separate 100% report.
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"started GameScene", "progress GameScene 0%",
                                                   "progress GameScene 90%", "complete GameScene"}));

  auto& leaving = m_world.CreateGameObject("Leaving").AddComponent<SceneLoadProbe>();
  m_world.DontDestroyOnLoad(leaving.GetGameObject());
  AsyncSceneLoader::LoadSceneAsync("MiniGameScene", &leaving);
  // The listener goes after the load was requested but before any frame has run. The load must
  // still finish without it.
  m_world.Destroy(&leaving.GetGameObject());
  Step(2);
  EXPECT_TRUE(Exists("MiniGame"));
}

TEST(LoadingVisualiser, ShowsThePercentInTheGeneralNumberFormat) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.0f, "0%"}, {0.5f, "50%"}, {0.123f, "12.3%"}, {0.45f, "45%"}, {0.9f, "90%"}, {1.0f, "100%"}, {0.3333333f, "33.33333%"}};
  for (const auto& [progress, text] : cases)
    EXPECT_EQ(LoadingVisualiserCanvasComponent::FormatPercent(progress), text) << progress;
}

// The parameter is the answer that the previous run left: true for the mini-game, false for the
// normal game scene.
class InitialScene : public SceneLoading, public ::testing::WithParamInterface<bool> {};

TEST_P(InitialScene, OpensTheMiniGameWhenThePreviousRunAskedForIt) {
  // Start-up must be released, or the load would stay at 90% and neither scene would open.
  HeldStartup::s_released = true;
  const bool miniGame = GetParam();
  yolkrise::MiniGameLaunch::Install([miniGame] { return miniGame; });
  // The loader's own start is off: the initial-scene component starts the load.
  WriteLoadingScene({.canvas = true, .autoDestroy = false}, R"("_LoadSceneOnStart": false)", R"(,
      {"name": "Initial", "components": [{"type": "InitialSceneLoadManager",
         "fields": {"_LoadingComponent": {"ref": "Loader", "component": "LoadingSceneManagerComponent"}}}]})");
  m_scenes.LoadScene("Loading");
  // As many frames as StartLoading plus one more step. That is enough because autoDestroy is off;
  // with it on, the closing animation would need 5 more.
  Step(4);
  // Both scenes are checked, so opening the wrong one, both or neither fails.
  EXPECT_EQ(Exists("MiniGame"), miniGame);
  EXPECT_EQ(Exists("Level"), !miniGame);
}

INSTANTIATE_TEST_SUITE_P(Launch, InitialScene, ::testing::Bool());

}  // namespace
