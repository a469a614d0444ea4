/*
 * Drives YolkriseGameManagerComponent through start-up and checks which components it initialises,
 * in what order, and what it signals at the end. Probe components append to a shared log when
 * their routines begin and end, so comparing one vector shows both the order and that no two
 * routines overlap. The fixture registers counting fakes as services, builds the manager and its
 * children inside one construction block, and then steps the world to advance the routines. The
 * world has to go before the services are unregistered, because destroying a manager can still
 * reach them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/facades/game_flow_registration.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/quality_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/build_flags.hpp"

namespace {

using vantrel::runtime::GameManagerComponent;
using vantrel::runtime::GameManagerFacade;
using vantrel::runtime::IGameComponent;
using vantrel::runtime::InitializationOrderEnum;
using vantrel::runtime::IOrderedGameComponent;
using yolkrise::YolkriseGameManagerComponent;

// Records when its initialise routine begins and ends; it takes `frames` frames.
class Initialisable : public vantrel::runtime::VantrelBehaviour, public IGameComponent {
  ENGINE_COMPONENT("Initialisable")
 public:
  // The log is borrowed, not owned, so it has to outlive the component. The name doubles as a
  // switch: "fails" makes the routine throw.
  Initialisable(std::vector<std::string>* log, std::string name, int frames = 1)
      : m_log(log), m_name(std::move(name)), m_frames(frames) {}
  engine::Routine InitialiseComponent() override {
    // Written before the throw, so a failing probe leaves "fails+" in the log with no "fails-"
    // after it.
    m_log->push_back(m_name + "+");
    if (m_name == "fails") throw std::runtime_error("cannot load");
    // The wait between the two marks is what exposes overlap: a second routine started too early
    // would put its "+" before this one's "-".
    co_await engine::WaitFrames{m_frames};
    m_log->push_back(m_name + "-");
  }

 private:
  std::vector<std::string>* m_log;
  std::string m_name;
  int m_frames;
};

class Ordered : public Initialisable, public IOrderedGameComponent {
  ENGINE_COMPONENT("Ordered")
 public:
  // The probe is named after the numeric value of its order, so log entries such as "49+" show the
  // sort key directly.
  Ordered(std::vector<std::string>* log, InitializationOrderEnum order)
      : Initialisable(log, std::to_string(static_cast<int>(order))), m_order(order) {}
  InitializationOrderEnum InitializationOrder() const override { return m_order; }

 private:
  InitializationOrderEnum m_order;
};

// Counts calls, which lets the tests tell one Init from two and see that a rejected manager does
// not call Deinit.
struct FakePopups : yolkrise::IPopupManager {
  int inits = 0;
  int deinits = 0;
  void Init() override { ++inits; }
  void Deinit() override { ++deinits; }
};

struct FakeQuality : yolkrise::IQualityManager {
  int applied = 0;
  void ApplyTargetFrameRate() override { ++applied; }
};

// Registers the fakes before each test and puts the process-wide state back afterwards: both
// services, the game flow hook and the log switch would otherwise carry over into the next test.
class GameManagerStartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    yolkrise::PopupService::Register(&popups);
    yolkrise::QualityService::Register(&quality);
  }
  void TearDown() override {
    // Comes first because destroying the manager ends in IPopupManager::Deinit, which needs the
    // fake to be registered still.
    world.reset();
    yolkrise::PopupService::Register(nullptr);
    yolkrise::QualityService::Register(nullptr);
    // Drops the installed hook, whose lambda captures locals of a test body that has already
    // returned.
    yolkrise::GameFlowRegistration::Install(nullptr);
    // Start-up sets this switch to the build flag, so it is turned on again for whatever runs
    // next.
    vantrel::runtime::LogUtility::SetLogEnabled(true);
  }

  // A game manager with the given children, built as scene data builds it.
  template <class Fill>
  YolkriseGameManagerComponent& BuildManager(Fill&& fill) {
    // Keeps a world that already exists, so a test can prepare one beforehand or build a second
    // manager in the same world.
    if (!world) world.emplace();
    world->BeginConstruction();
    auto& object = world->CreateGameObject("GameManager");
    auto& manager = object.AddComponent<YolkriseGameManagerComponent>();
    // Children are added before EndConstruction, so the whole hierarchy is in place when the
    // construction block closes.
    fill(object);
    world->EndConstruction();
    return manager;
  }
  engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return world->CreateGameObject(name, &parent.GetTransform());
  }
  // The frame limit turns a start-up that does not finish into a failed expectation instead of an
  // endless loop.
  void StepUntilInitialised(int maxFrames = 100) {
    for (int i = 0; i < maxFrames && !GameManagerFacade::IsInitialized(); ++i) world->Step(1.0 / 60.0);
  }

  FakePopups popups;
  FakeQuality quality;
  std::vector<std::string> log;  // before the world: teardown may still write to it
  // Optional so that TearDown can destroy it at a chosen moment and a test can create it before
  // BuildManager does.
  std::optional<engine::World> world;
};

TEST_F(GameManagerStartUp, InitialisesByDeclaredOrderOneAtATimeAndKeepsHierarchyOrderAmongEquals) {
  // "database" waits two frames and "progression" one. If equal orders ran side by side,
  // "progression+" would appear before "database-".
  BuildManager([&](engine::GameObject& root) {
    // Scrambled on purpose; "database" must initialise before "progression" (no order each).
    Child(root, "a").AddComponent<Ordered>(&log, InitializationOrderEnum::ApplicationVersionChangeManager);
    Child(root, "b").AddComponent<Initialisable>(&log, "database", 2);
    Child(root, "c").AddComponent<Ordered>(&log, InitializationOrderEnum::ScoreManager);
    Child(root, "d").AddComponent<Ordered>(&log, InitializationOrderEnum::Ads);
    auto& nested = Child(root, "e");
    nested.AddComponent<Ordered>(&log, InitializationOrderEnum::ResetManager);
    Child(nested, "f").AddComponent<Initialisable>(&log, "progression");
    // Sits on the manager's own object and is added after several children, so the test covers the
    // root as well as nested descendants and shows that the declared order outweighs the position.
    root.AddComponent<Ordered>(&log, InitializationOrderEnum::Persistence);
    Child(root, "g").AddComponent<Ordered>(&log, InitializationOrderEnum::Security);
  });
  StepUntilInitialised();
  // Components without a declared order run after 49 and before 50, in hierarchy order; each "+"
  // is followed directly by its own "-".
  EXPECT_EQ(log, (std::vector<std::string>{"1+", "1-", "2+", "2-", "3+", "3-", "49+", "49-", "database+", "database-",
                                           "progression+", "progression-", "50+", "50-", "100+", "100-"}));
}

TEST_F(GameManagerStartUp, ManyComponentsOfEqualOrderKeepTheirHierarchyOrder) {
  // Enough entries that an unstable sort would reorder them.
  std::vector<std::string> expected;
  BuildManager([&](engine::GameObject& root) {
    // Multiples of three get a declared order, which makes 14 of the 40; the other 26 declare none
    // and have to keep their relative order while the declared ones move around them.
    for (int i = 0; i < 40; ++i) {
      auto& child = Child(root, "child");
      if (i % 3 == 0) {
        child.AddComponent<Ordered>(&log, i % 2 ? InitializationOrderEnum::Ads : InitializationOrderEnum::ScoreManager);
      } else {
        child.AddComponent<Initialisable>(&log, "u" + std::to_string(i), 0);
        expected.push_back("u" + std::to_string(i) + "+");
      }
    }
  });
  StepUntilInitialised();
  std::vector<std::string> unordered;
  // Declared probes have names made of digits, so a leading 'u' picks out the undeclared ones, and
  // '+' counts each of them once.
  for (const auto& entry : log)
    if (entry[0] == 'u' && entry.back() == '+') unordered.push_back(entry);
  EXPECT_EQ(unordered, expected);
}

TEST_F(GameManagerStartUp, ComparesDeclaredOrdersAndPlacesUndeclaredBetween49And50) {
  std::vector<std::string> unused;
  struct Case {
    // An empty optional stands for a component that does not implement IOrderedGameComponent.
    std::optional<InitializationOrderEnum> a, b;
    int expected;
  };
  // A negative result puts the first component earlier. Undeclared comes after Default and
  // InteriorManager but before ScoreManager, and two undeclared components tie, which leaves their
  // hierarchy order to decide.
  const std::vector<Case> cases = {
      {InitializationOrderEnum::Security, InitializationOrderEnum::Persistence, -1},
      {InitializationOrderEnum::Ads, InitializationOrderEnum::Default, 0},
      {std::nullopt, InitializationOrderEnum::Default, 1},
      {std::nullopt, InitializationOrderEnum::ScoreManager, -1},
      {InitializationOrderEnum::InteriorManager, std::nullopt, -1},
      {InitializationOrderEnum::ScoreManager, std::nullopt, 1},
      {std::nullopt, std::nullopt, 0},
  };
  // Called for the world it creates; the manager itself has no children to start.
  BuildManager([&](engine::GameObject&) {});
  for (const auto& c : cases) {
    // The return type is spelled out because the two branches yield references to different
    // component types.
    auto make = [&](std::optional<InitializationOrderEnum> order) -> IGameComponent& {
      auto& go = world->CreateGameObject("probe");
      if (order) return go.AddComponent<Ordered>(&unused, *order);
      return go.AddComponent<Initialisable>(&unused, "none");
    };
    IGameComponent& a = make(c.a);
    IGameComponent& b = make(c.b);
    EXPECT_EQ(YolkriseGameManagerComponent::CompareInitializationOrder(a, b), c.expected);
  }
}

TEST_F(GameManagerStartUp, SkipsInactiveChildrenLogsEachComponentAndCompletesOnce) {
  engine::LogCapture capture;
  int completions = 0;
  yolkrise::YolkriseGameManagerComponent* handedToGameFlow = nullptr;
  // Installed before the manager is built, so the hook is in place when start-up hands the manager
  // over.
  yolkrise::GameFlowRegistration::Install([&](YolkriseGameManagerComponent& m) {
    handedToGameFlow = &m;
    EXPECT_TRUE(log.empty());  // before any component initialises
  });
  auto& manager = BuildManager([&](engine::GameObject& root) {
    Child(root, "Coins").AddComponent<Initialisable>(&log, "coins");
    auto& hidden = Child(root, "Hidden");
    Child(hidden, "Deep").AddComponent<Initialisable>(&log, "deep");
    // Only the parent is switched off. "Deep" was not deactivated itself, so its absence from the
    // log shows that an inactive ancestor is enough to skip a component.
    hidden.SetActive(false);
  });
  vantrel::runtime::LogUtility::SetLogEnabled(true);  // start-up set it to the build's flag
  GameManagerFacade::InitialisationComplete::Add([&](GameManagerComponent& m) {
    EXPECT_EQ(&m, &manager);
    EXPECT_TRUE(m.IsInitialized());
    ++completions;
  });
  EXPECT_FALSE(GameManagerFacade::IsInitialized());
  StepUntilInitialised();
  // Extra frames after completion, so that a repeated signal or a second Init would show up in the
  // counts below.
  for (int i = 0; i < 5; ++i) world->Step(1.0 / 60.0);

  EXPECT_EQ(log, (std::vector<std::string>{"coins+", "coins-"}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(handedToGameFlow, &manager);
  // The message names the game object first and the component type in brackets.
  EXPECT_EQ(capture.Count("Initialise: Coins (Initialisable)"), 1);
  EXPECT_EQ(capture.Count("GameManager initialization complete."), 1);
  EXPECT_EQ(popups.inits, 1);
  EXPECT_EQ(quality.applied, 1);
}

TEST_F(GameManagerStartUp, AsksForItsFrameRateAndSwitchesLoggingToTheBuildFlag) {
  // Created here rather than in BuildManager so that the frame rate can be set to 30 first;
  // reading 60 afterwards then proves that the manager changed it.
  world.emplace();
  world->GetTime().SetTargetFrameRate(30);
  auto& manager = BuildManager([&](engine::GameObject&) {});
  EXPECT_EQ(manager.TargetFrameRate(), 60);
  EXPECT_EQ(world->GetTime().TargetFrameRate(), 60);
  EXPECT_EQ(vantrel::runtime::LogUtility::LogEnabled(), engine::kIsDebugBuild);
  // No frame has been stepped at this point, so the frame rate, the log switch and the move to the
  // kept scene all happen while the manager is being constructed.
  EXPECT_EQ(manager.GetGameObject().SceneHandle(), engine::World::kKeptScene);
}

TEST_F(GameManagerStartUp, AFailingComponentStopsStartUpThere) {
  engine::LogCapture capture;
  BuildManager([&](engine::GameObject& root) {
    Child(root, "A").AddComponent<Initialisable>(&log, "first");
    Child(root, "B").AddComponent<Initialisable>(&log, "fails");
    Child(root, "C").AddComponent<Initialisable>(&log, "never");
  });
  for (int i = 0; i < 10; ++i) world->Step(1.0 / 60.0);
  // "never+" is missing because the failure ends the sequence: components later in the order are
  // not started.
  EXPECT_EQ(log, (std::vector<std::string>{"first+", "first-", "fails+"}));
  EXPECT_FALSE(GameManagerFacade::IsInitialized());
  // Popups are initialised after the components, so a failed start-up does not get that far.
  EXPECT_EQ(popups.inits, 0);
  // The exception does not leave Step; its text reaches the log once instead.
  EXPECT_EQ(capture.Count("cannot load"), 1);
}

TEST_F(GameManagerStartUp, ASecondManagerRemovesItsOwnObjectAndTheFirstCarriesOn) {
  int completions = 0;
  auto& first = BuildManager([&](engine::GameObject& root) { Child(root, "A").AddComponent<Initialisable>(&log, "a"); });
  first.InitilisationComplete().Add([&](GameManagerComponent&) { ++completions; });
  StepUntilInitialised();
  ASSERT_EQ(completions, 1);

  // A reloaded scene brings its own copy of the manager and its services.
  const int scene = world->CreateScene("GameScene");
  world->SetActiveScene(scene);
  // The reference turns empty when its object is destroyed, which makes the removal observable.
  engine::Ref<engine::GameObject> secondObject;
  auto& second = BuildManager([&](engine::GameObject& root) {
    secondObject = &root;
    Child(root, "B").AddComponent<Initialisable>(&log, "b");
  });
  second.InitilisationComplete().Add([&](GameManagerComponent&) { ++completions; });
  EXPECT_FALSE(secondObject);  // gone at once
  // Gives "b" enough frames to appear in the log if the rejected copy had started its children.
  for (int i = 0; i < 5; ++i) world->Step(1.0 / 60.0);

  EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-"}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(vantrel::runtime::SingletonBehaviour<GameManagerComponent>::Instance(), &first);
  EXPECT_TRUE(GameManagerFacade::IsInitialized());
  EXPECT_EQ(popups.deinits, 0);  // the copy leaves the running game's popups alone

  // Removing the accepted manager, unlike removing the copy, shuts the popups down and makes the
  // facade report that nothing is initialised.
  world->Destroy(&first.GetGameObject());
  world->Step(1.0 / 60.0);
  EXPECT_EQ(popups.deinits, 1);
  EXPECT_FALSE(GameManagerFacade::IsInitialized());
}

}  // namespace
