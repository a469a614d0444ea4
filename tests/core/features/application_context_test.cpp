/*
 * Runs the application context inside a real world and checks what its features experience. The
 * first frame makes the context global, readies the player settings, has the application info set
 * itself up and initialises the features in list order. After that, features receive frames,
 * pauses and resumes through the interfaces they implement. The test features write to one shared
 * log, so the order of calls can be compared as a whole. Worker results and configuration events
 * are checked here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/features/app_config.hpp"
#include "core/features/application_context.hpp"
#include "core/features/global_context.hpp"
#include "core/features/log_feature.hpp"
#include "core/logging/build_info.hpp"
#include "core/threading/future.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/resources.hpp"
#include "engine/threading/thread_pool.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace feature_test {

using vantrel::features::ApplicationContext;
using vantrel::features::Feature;
using vantrel::features::FeatureList;
using vantrel::features::GlobalContext;
using vantrel::features::IContext;
using vantrel::features::IFeature;

// Writes each call to a log owned by the test, prefixed with the feature's type name. Init also
// checks what a feature may rely on at that moment: the context is already the global one and its
// player settings are present.
class Recorded : public Feature {
 public:
  explicit Recorded(std::vector<std::string>* log) : m_log(log) {}
  IFeature* Init(IContext& context) override {
    Add("init");
    EXPECT_EQ(&context, GlobalContext::Get());
    EXPECT_TRUE(context.PlayerSettings());
    return this;
  }

 protected:
  void Add(const std::string& what) { m_log->push_back(ToString() + ":" + what); }

 private:
  std::vector<std::string>* m_log;
};

// Implements none of the pause, resume or update interfaces, so its initialisation is all it ever
// logs.
class Plain : public Recorded {
 public:
  using Recorded::Recorded;
};

class Everything : public Recorded,
                   public vantrel::features::IPausable,
                   public vantrel::features::IResumable,
                   public vantrel::features::IUpdateable {
 public:
  using Recorded::Recorded;
  void OnPause() override { Add("pause"); }
  void OnResume() override { Add("resume"); }
  void OnUpdate(float deltaTime) override {
    Add("update");
    // A quarter of a second is exact in binary, and it is the step the tests use.
    EXPECT_FLOAT_EQ(deltaTime, 0.25f);
  }
};

// Throws before anything is logged, so a failed initialisation leaves no entry of its own.
class Broken : public Recorded {
 public:
  using Recorded::Recorded;
  IFeature* Init(IContext&) override { throw std::runtime_error("no network"); }
};

class Reporter : public vantrel::features::LogFeature {
 public:
  int setUps = 0;

 protected:
  void SetUpLogFeature(IContext&) override { ++setUps; }
};

// Reads the version code through the global context, so it works only if the context and its
// settings are in place before the set-up is called. A value of -1 means it was never called.
struct AppInfoProbe : vantrel::IAppInfoService {
  int versionCode = -1;
  void AutoSetup() override { versionCode = GlobalContext::Get()->PlayerSettings()->VersionCode; }
};

class ApplicationContextTest : public ::testing::Test {
 protected:
  void SetUp() override { vantrel::AppInfo::Register(&appInfo); }
  void TearDown() override {
    // The world goes first, while the probe and the log its features write to still exist. The
    // static registration and the dispatcher are cleared after it, so nothing passes to the next
    // test.
    world.reset();
    vantrel::AppInfo::Register(nullptr);
    vantrel::threading::GlobalDispatcher::Reset();
  }
  // Builds a fresh world with one context but runs no frame, since initialisation waits for the
  // first step. A second call destroys the earlier world, so references to its context must not be
  // used afterwards. Without settings given here, the context has to load them itself.
  ApplicationContext& MakeContext(std::vector<std::shared_ptr<Feature>> features, bool withSettings = true) {
    list = std::make_shared<FeatureList>();
    list->Features = std::move(features);
    world.emplace();
    auto& context = world->CreateGameObject("ApplicationContext").AddComponent<ApplicationContext>();
    context.SetFeatures(list);
    if (withSettings) {
      auto settings = std::make_shared<vantrel::features::PlayerSettingsData>();
      settings->VersionCode = 42;
      context.SetPlayerSettings(settings);
    }
    return context;
  }
  std::string Name(const char* type) { return std::string("feature_test::") + type; }

  std::vector<std::string> log;
  AppInfoProbe appInfo;
  std::shared_ptr<FeatureList> list;
  std::optional<engine::World> world;
};

TEST_F(ApplicationContextTest, FeaturesHearPauseResumeAndFramesOnlyOnceInitialised) {
  engine::LogCapture capture;
  // The null entry in the middle must be skipped without stopping the features after it.
  auto& context = MakeContext({std::make_shared<Everything>(&log), nullptr, std::make_shared<Plain>(&log)});
  world->SendApplicationPause(true);  // before the first frame: reaches nobody, never replayed
  world->SendApplicationPause(false);
  EXPECT_EQ(GlobalContext::Get(), nullptr);
  world->Step(0.25);
  EXPECT_EQ(GlobalContext::Get(), &context);
  EXPECT_EQ(appInfo.versionCode, 42);
  world->SendApplicationPause(true);
  world->SendApplicationPause(false);
  EXPECT_EQ(log, (std::vector<std::string>{Name("Everything") + ":init", Name("Plain") + ":init",
                                           Name("Everything") + ":update", Name("Everything") + ":pause",
                                           Name("Everything") + ":resume"}));
  EXPECT_EQ(capture.Count("<color=orange><b>Feature:</b> Initializing feature_test::Plain</color>"),
            vantrel::runtime::BuildInfo::IsDebugBuild() ? 1 : 0);

  // Quitting must also withdraw the global pointer, which would otherwise outlive the context.
  world->Quit();
  EXPECT_EQ(GlobalContext::Get(), nullptr);
}

// The list initialises in order and stops at the first throw: Plain has run, Broken fails, and
// Everything is never reached. Plain's single entry after three frames shows that the
// initialisation is not tried again, and the pause is delivered to nobody.
TEST_F(ApplicationContextTest, AFailingFeatureLeavesTheListAsleep) {
  MakeContext({std::make_shared<Plain>(&log), std::make_shared<Broken>(&log), std::make_shared<Everything>(&log)});
  for (int i = 0; i < 3; ++i) world->Step(0.25);
  world->SendApplicationPause(true);
  EXPECT_EQ(log, (std::vector<std::string>{Name("Plain") + ":init"}));
  EXPECT_FALSE(list->Awoke());
}

TEST_F(ApplicationContextTest, PlayerSettingsLoadFromTheNamedResourceOrAreReportedAndDefaulted) {
  yolkrise::testing::TempDir assets;
  yolkrise::testing::ScopedResourcesRoot root(assets.Path());
  yolkrise::testing::WriteTextFile(assets.Path() / "PlayerSettings.json", R"({"Version": "2.3", "VersionCode": 23})");
  auto& shipped = MakeContext({}, false);
  world->Step(0.25);
  ASSERT_TRUE(shipped.PlayerSettings());
  EXPECT_EQ(shipped.PlayerSettings()->Version, "2.3");
  EXPECT_EQ(appInfo.versionCode, 23);

  std::filesystem::remove(assets.Path() / "PlayerSettings.json");
  // Removing the file is not enough, as resources already loaded could still answer; clearing them
  // makes the second context meet a missing file.
  engine::Resources::Clear();
  engine::LogCapture capture;
  auto& context = MakeContext({std::make_shared<Plain>(&log)}, false);
  world->Step(0.25);
  ASSERT_TRUE(context.PlayerSettings());
  EXPECT_EQ(context.PlayerSettings()->Version, "0");
  EXPECT_EQ(capture.Count("the player settings are missing"), 1);
  EXPECT_EQ(log.size(), 1u);  // the features still start
}

TEST_F(ApplicationContextTest, AFutureProcessedOnAWorkerDeliversOnceOnTheMainThread) {
  MakeContext({});
  world->Step(0.25);
  std::vector<std::thread::id> deliveries;
  auto future = vantrel::threading::Future<int>::Create();
  future->OnComplete([&](auto&) { deliveries.push_back(std::this_thread::get_id()); });
  future->Process([] { return 7; });
  // Once the pool is idle the work is done, so the empty list below shows that delivery waits for
  // the main thread's frame and not for the result.
  engine::ThreadPool::Shared().WaitIdle();
  EXPECT_TRUE(deliveries.empty());
  // More frames than needed are run so that a repeated delivery would show up as extra entries.
  for (int i = 0; i < 3; ++i) world->Step(0.25);
  EXPECT_EQ(deliveries, (std::vector<std::thread::id>{std::this_thread::get_id()}));
}

TEST_F(ApplicationContextTest, LogFeaturesSetUpOnlyWhenEnabled) {
  auto on = std::make_shared<Reporter>();
  auto off = std::make_shared<Reporter>();
  // The flag has to be set before the first frame, when the set-up is decided.
  off->SetIsEnabled(false);
  MakeContext({on, off});
  world->Step(0.25);
  EXPECT_EQ(on->setUps, 1);
  EXPECT_EQ(off->setUps, 0);
}

TEST(AppConfig, NotifiesItsOwnMessageNamingItself) {
  vantrel::features::AppConfig config;
  std::vector<const vantrel::features::AppConfigUpdatedEvent*> seen;
  // The observer is held in a variable so that the same one can be removed before the locals it
  // captures disappear.
  vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent> observer =
      [&](const vantrel::features::AppConfigUpdatedEvent& e) {
        EXPECT_EQ(e.Config, &config);
        seen.push_back(&e);
      };
  vantrel::features::AppConfigUpdatedEvent::AddObserver(observer);
  config.NotifyObservers();
  config.NotifyObservers();
  vantrel::features::AppConfigUpdatedEvent::RemoveObserver(observer);
  ASSERT_EQ(seen.size(), 2u);
  // Both notifications pass the same event object, the one the configuration owns, so its address
  // can be compared but its content is not a separate copy for each notification.
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0], &config.UpdatedEvent());
}

}  // namespace feature_test
