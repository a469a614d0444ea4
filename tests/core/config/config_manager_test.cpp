/*
 * Raises the flights' events by hand and checks what reaches the configuration in use. A delivery
 * passes from the event through the listener to the manager, is worked on by the thread pool and
 * is applied when the main-thread queue runs. Tests therefore have to drain both before they look
 * at the result. The cache test follows the same path between threads, but ends in a file. The
 * dispatcher, the paths and the current configuration are global, so each test sets them up and
 * puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/config/app_config_holder.hpp"
#include "core/config/config_cache.hpp"
#include "core/config/config_manager_component.hpp"
#include "core/config/object_variable.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/game_events/game_event.hpp"
#include "core/game_events/game_event_listener_component.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/storage/storage_paths.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/io/file_io.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/paths.hpp"
#include "engine/scene/resources.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/threading/thread_pool.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::serialization::Json;
using vantrel::ConfigManagerComponent;
using vantrel::features::AppConfigUpdatedEvent;
using vantrel::runtime::GameEvent;
using Asset = vantrel::runtime::VantrelConfigAsset;
using vantrel::threading::GlobalDispatcher;
using yolkrise::SharedAppConfig;

// Lets the workers finish and runs what they handed to the main thread.
void DrainWorkers() {
  // Work run from the main-thread queue may start new work on the pool, so a single pass of
  // waiting and running would not be enough for a chain of steps.
  for (int round = 0; round < 4; ++round) {
    engine::ThreadPool::Shared().WaitIdle();
    GlobalDispatcher::RunQueue();
  }
}

// The configuration in use, the manager wired to the flights' two events as scene data
// would wire it, and a count of the configuration's notifications.
class RemoteConfiguration : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalDispatcher::Init();
    // The starting values differ from what the tests deliver, so a kept value and a changed one
    // can be told apart.
    m_config = std::make_shared<SharedAppConfig>();
    m_config->GameConfig.ShootyModeTriggerCount = 3;
    m_config->GameConfig.ShootyModeDuration = 2.5f;
    m_config->LevelConfig = {{1, 1, "A", true, 0, false, false}, {2, 2, "B", true, 0, false, false}};
    vantrel::AppConfigHolder::SetConfig(m_config);
    vantrel::observing::ObserverHub::AddObserver<AppConfigUpdatedEvent>(m_observer);

    engine::GameObject& object = m_world.CreateGameObject("Config");
    m_manager = &object.AddComponent<ConfigManagerComponent>();
    auto& listener = object.AddComponent<vantrel::runtime::GameEventListenerComponent>();
    // The listener stays off while its list is filled and is switched on below, once both entries
    // have their event and their response.
    listener.SetEnabled(false);
    listener.Events.resize(2);
    listener.Events[0].Event = engine::AssetRef<GameEvent>(kCompletePath);
    // The listener hands back the component as its base type. The cast is valid because the
    // response is bound to m_manager.
    listener.Events[0].Response.emplace_back(*m_manager, "OnFlightsSuccess", [](engine::Component& c, Asset* a) {
      static_cast<ConfigManagerComponent&>(c).OnFlightsSuccess(a);
    });
    listener.Events[1].Event = engine::AssetRef<GameEvent>(kFailedPath);
    listener.Events[1].Response.emplace_back(*m_manager, "OnFlightsFail", [](engine::Component& c, Asset* a) {
      static_cast<ConfigManagerComponent&>(c).OnFlightsFail(a);
    });
    listener.SetEnabled(true);
  }
  void TearDown() override {
    // The observer calls into this fixture, so it has to be removed before the fixture goes away.
    vantrel::observing::ObserverHub::RemoveObserver<AppConfigUpdatedEvent>(m_observer);
    vantrel::AppConfigHolder::SetConfig(nullptr);
    GlobalDispatcher::Reset();
  }

  // The variable lives just until this method returns, while the values are applied later in
  // DrainWorkers. The manager must therefore take what it needs during the raise.
  void Deliver(const Json& dictionary) {
    vantrel::ObjectVariable delivered;
    delivered.Value = dictionary;
    m_complete.Raise(&delivered);
  }

  // Everything but the named top-level field, to show what a delivery left alone.
  Json AllBut(const std::string& field) const {
    Json json = m_config->ToJson();
    json.erase(field);
    return json;
  }

  int m_notified = 0;
  vantrel::observing::Observer<AppConfigUpdatedEvent> m_observer{[this](const AppConfigUpdatedEvent& e) {
    // Observers must be given the configuration object in use, not a copy of it.
    EXPECT_EQ(e.Config, m_config.get());
    ++m_notified;
  }};
  // Raising the event loaded here reaches the listener because its AssetRef, made from the same
  // path, leads to the same event object.
  static constexpr const char* kCompletePath = "Events/FlightsRequestCompleteEvent";
  static constexpr const char* kFailedPath = "Events/FlightsRequestFailedEvent";
  // The shipped events, as the flights feature raises them.
  const std::shared_ptr<GameEvent> m_completeEvent = engine::Resources::Load<GameEvent>(kCompletePath);
  const std::shared_ptr<GameEvent> m_failedEvent = engine::Resources::Load<GameEvent>(kFailedPath);
  GameEvent& m_complete = *m_completeEvent;
  GameEvent& m_failed = *m_failedEvent;
  std::shared_ptr<SharedAppConfig> m_config;
  engine::World m_world;
  ConfigManagerComponent* m_manager = nullptr;
};

TEST_F(RemoteConfiguration, ADeliveryNamingOnlyGameConfigChangesOnlyItAndNotifiesOnce) {
  // Taken before the delivery, to be compared with the state after it.
  const Json untouched = AllBut("GameConfig");
  Deliver(Json::parse(R"({"GameConfig": {"ShootyModeTriggerCount": 7}})"));
  EXPECT_EQ(m_config->GameConfig.ShootyModeTriggerCount, 3) << "applied on the main thread, not during the raise";
  DrainWorkers();
  EXPECT_EQ(m_config->GameConfig.ShootyModeTriggerCount, 7);
  EXPECT_EQ(m_config->GameConfig.ShootyModeDuration, 2.5f);  // the record keeps what the text does not name
  EXPECT_EQ(m_config->LevelConfig.size(), 2u);
  EXPECT_EQ(AllBut("GameConfig"), untouched);
  EXPECT_EQ(m_notified, 1);
}

TEST_F(RemoteConfiguration, ADeliveryThatDoesNotFitChangesNothingAndTellsNoOne) {
  const Json before = m_config->ToJson();
  // FlightVersion and LevelConfig would fit on their own. The text in ShootyModeTriggerCount
  // spoils the whole delivery, so nothing is applied in part.
  Deliver(Json::parse(
      R"({"FlightVersion": 9, "GameConfig": {"ShootyModeTriggerCount": "many"}, "LevelConfig": []})"));
  DrainWorkers();
  EXPECT_EQ(m_config->ToJson(), before);
  EXPECT_EQ(m_notified, 0);
}

TEST_F(RemoteConfiguration, DeliveriesOfAnotherShapeAndFailuresAreIgnored) {
  const Json before = m_config->ToJson();
  vantrel::StringVariable text;
  text.Value = R"({"FlightVersion": 9})";
  // Valid JSON inside a string variable is not parsed: the manager takes an object variable whose
  // value is a JSON object. Null, an array and the failure event change nothing either.
  m_complete.Raise(&text);
  m_complete.Raise(nullptr);
  Deliver(Json::array({1, 2}));
  vantrel::StringVariable error;
  error.Value = "timeout";
  m_failed.Raise(&error);
  DrainWorkers();
  EXPECT_EQ(m_config->ToJson(), before);
  EXPECT_EQ(m_notified, 0);
}

TEST_F(RemoteConfiguration, DeliveriesInQuickSuccessionAreAppliedInOrderEachNotifyingOnce) {
  Deliver(Json::parse(R"({"FlightVersion": 1, "LastUpdate": "first"})"));
  Deliver(Json::parse(R"({"FlightVersion": 2})"));
  Deliver(Json::parse(R"({"FlightVersion": "three"})"));  // does not fit: skipped, order kept
  Deliver(Json::parse(R"({"LastUpdate": "fourth"})"));
  DrainWorkers();
  // The fourth delivery does not name FlightVersion, so the 2 from the second remains, while
  // LastUpdate goes from "first" to "fourth".
  EXPECT_EQ(m_config->FlightVersion, 2);
  EXPECT_EQ(m_config->LastUpdate, "fourth");
  // Four deliveries, of which the third is skipped without a notification.
  EXPECT_EQ(m_notified, 3);
}

TEST_F(RemoteConfiguration, TheManagerNeedsNoStartUpWork) {
  engine::Routine routine = m_manager->InitialiseComponent();
  EXPECT_FALSE(m_manager->StartRoutine(std::move(routine)));  // ended at once
}

TEST(ConfigCache, WritesOneAtATimeAndEndsWithTheLatestDelivery) {
  yolkrise::testing::TempDir data;
  // Has to be set before the first write, since the cache path lies under it.
  engine::Paths::SetPersistentDataPath(data.Path());
  GlobalDispatcher::Init();
  vantrel::ConfigCache::Write(Json::parse(R"({"FlightVersion": 1})"));
  vantrel::ConfigCache::Write(Json::parse(R"({"FlightVersion": 2})"));
  vantrel::ConfigCache::Write(Json::parse(R"({"FlightVersion": 3, "LastUpdate": "x"})"));
  // The main-thread queue has not run since the writes were requested, and the cache still counts
  // as busy.
  EXPECT_TRUE(vantrel::ConfigCache::IsWriting());
  // Bounded, so a write that never finishes fails the next check instead of hanging the test.
  for (int round = 0; round < 10 && vantrel::ConfigCache::IsWriting(); ++round) DrainWorkers();
  EXPECT_FALSE(vantrel::ConfigCache::IsWriting());
  const std::string cache = vantrel::runtime::StoragePaths::ConfigCachePath();
  // The exact text shows that the third delivery came last and that nothing of an earlier,
  // differently sized one remains.
  EXPECT_EQ(engine::ReadWholeFile(cache), R"({"FlightVersion":3,"LastUpdate":"x"})");
  EXPECT_FALSE(std::filesystem::exists(cache + ".qtw"));
  GlobalDispatcher::Reset();
  // No fixture cleans up here, and the temporary folder is removed when the test ends, so the path
  // must not stay set.
  engine::Paths::Reset();
}

}  // namespace
