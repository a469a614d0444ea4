// The flights against the stand-in backend on this machine: a new hash brings data that is
// cached, stored and announced once; the same hash again (the backend then sends the hash
// alone) changes nothing; a deleted cache makes the next request ask afresh; the app-update
// flights send their own name, version and hash.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/config/config_cache.hpp"
#include "core/config/object_variable.hpp"
#include "core/config/variable.hpp"
#include "core/facades/app_info.hpp"
#include "core/game_events/game_event.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/storage/storage_paths.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/io/file_io.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/build_flags.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/scene/resources.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/threading/thread_pool.hpp"
#include "services/online/flights/flights_client.hpp"
#include "services/online/flights/flights_feature.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/routine_host.hpp"
#include "tests/support/stand_in_backend.hpp"

namespace {

using engine::serialization::Json;
using vantrel::flights::AppUpdateFlightsClient;
using vantrel::flights::FlightsClient;
using vantrel::flights::FlightsFeature;
using vantrel::flights::VRAppUpdateFlightsFeature;
using vantrel::threading::GlobalDispatcher;

// Hears a game event and keeps what it carried.
struct FlightsEventProbe : vantrel::runtime::IGameEventListener {
  // One entry for each completed request, so the size tells how often data was announced.
  std::vector<Json> data;
  std::vector<std::string> failures;
  // One probe listens to both events and tells them apart by the argument's type: an object is
  // flight data, a text is an error message. A null or any other type matches neither cast and is
  // ignored. The values are copied, so they can be read after the event is over.
  void OnEventRaised(vantrel::runtime::VantrelConfigAsset* argument) override {
    if (const auto* object = dynamic_cast<vantrel::ObjectVariable*>(argument)) data.push_back(object->Value);
    if (const auto* text = dynamic_cast<vantrel::StringVariable*>(argument)) failures.push_back(text->Value);
  }
};

// The stand-in backend's flights endpoints, signed requests as the game sends them.
class FlightsBackend : public ::testing::Test {
 protected:
  using StandIn = yolkrise::testing::StandInBackend;

  void SetUp() override {
    m_backend.Start();
    vantrel::AppInfo::SetUdid("device-1");
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
    m_context = &m_world.CreateGameObject("Context").AddComponent<yolkrise::testing::RoutineHost>();
    GlobalDispatcher::Init();
    // The feature refers to its events by these same paths, so the probe hears whatever the
    // feature raises.
    m_complete = engine::Resources::Load<vantrel::runtime::GameEvent>("Events/FlightsRequestCompleteEvent");
    m_failed = engine::Resources::Load<vantrel::runtime::GameEvent>("Events/FlightsRequestFailedEvent");
    m_complete->Register(&m_probe);
    m_failed->Register(&m_probe);
  }
  void TearDown() override {
    // The events keep a plain pointer to the probe, a member of this fixture, so it is taken off
    // both before the fixture goes.
    m_complete->Unregister(&m_probe);
    m_failed->Unregister(&m_probe);
    GlobalDispatcher::Reset();
  }

  template <class F>
  std::unique_ptr<F> Feature(const char* path = StandIn::kFlightsPath) {
    auto feature = std::make_unique<F>();
    feature->GetFlightData.Config = {m_backend.Host(), path, "http"};
    feature->GetFlightData.HashKey = "udid";
    feature->FlightsRequestCompleteEvent = engine::AssetRef<vantrel::runtime::GameEvent>("Events/FlightsRequestCompleteEvent");
    feature->FlightsRequestFailedEvent = engine::AssetRef<vantrel::runtime::GameEvent>("Events/FlightsRequestFailedEvent");
    return feature;
  }
  // The last form received, by name; every request so far must have been signed rightly.
  std::map<std::string, std::string> LastForm() {
    const auto requests = m_backend.Requests();
    std::map<std::string, std::string> form;
    // Every call checks all the requests so far again, so a wrongly signed earlier one is caught
    // as well.
    for (const auto& request : requests) EXPECT_TRUE(request.hashAccepted) << request.path;
    // Before the first request the map stays empty, and at() in a test would throw. A field sent
    // twice keeps its last value.
    if (!requests.empty())
      for (const auto& [name, value] : requests.back().form) form[name] = value;
    return form;
  }
  std::size_t Posts() { return m_backend.Requests().size(); }
  // The reply arrives, the cache is written and its completion heard.
  void Deliver() {
    // The frame after the transfer hands the reply over. Pool and queue are then run in turn four
    // times, because a callback from the queue can put new work on the pool.
    m_web->WaitForTransfers();
    m_world.Step(1.0 / 60);
    for (int round = 0; round < 4; ++round) {
      engine::ThreadPool::Shared().WaitIdle();
      GlobalDispatcher::RunQueue();
    }
  }
  // Speeds and Rules take different shapes in the result. Records with an id form a list, and the
  // value "-" leaves its field out, so the second speed becomes {"id": "2"}. Records with key and
  // value merge into one object, {"Lives": "3", "Coins": "10"}. Numbers stay texts, and
  // "flight=12" becomes FlightVersion "12".
  void Serve(const std::string& hash) {
    m_backend.SetFlightsReply(
        "flight=12;;;\n"
        "dataType=Speeds;;;dataValue=id=1;speed=2;;;end\n"
        "dataType=Speeds;;;dataValue=id=2;speed=-;;;end\n"
        "dataType=Rules;;;dataValue=key=Lives;value=3;;;end\n"
        "dataType=Rules;;;dataValue=key=Coins;value=10;;;end\n",
        hash);
  }

  // Declared first, so it is in place before the backend and the world and is removed after them.
  yolkrise::testing::PersistentSandbox m_sandbox;
  StandIn m_backend;
  engine::World m_world;
  engine::WebRequestSystem* m_web = nullptr;
  std::shared_ptr<vantrel::runtime::GameEvent> m_complete;
  std::shared_ptr<vantrel::runtime::GameEvent> m_failed;
  FlightsEventProbe m_probe;
  vantrel::features::IContext* m_context = nullptr;
};

TEST_F(FlightsBackend, ANewHashIsCachedStoredAndAnnouncedOnceAndTheSameHashChangesNothing) {
  Serve("h1");
  auto feature = Feature<FlightsFeature>();
  feature->Init(*m_context);
  Deliver();
  EXPECT_EQ(LastForm().at("lastUpdateHash"), "");
  // Flag 0 and number -1 mean that no developer's override is set, so the build alone decides the
  // text.
  EXPECT_EQ(LastForm().at("flight"), FlightsFeature::FlightText(engine::kIsDebugBuild, 0, -1));
  ASSERT_EQ(m_probe.data.size(), 1u);
  const Json expected = Json::parse(R"({"LastUpdateHash": "h1", "FlightVersion": "12",
      "Speeds": [{"id": "1", "speed": "2"}, {"id": "2"}], "Rules": {"Lives": "3", "Coins": "10"}})");
  // The comparison covers the whole object, so an extra or missing field fails as well.
  EXPECT_EQ(m_probe.data[0], expected);
  const std::string cache = vantrel::runtime::StoragePaths::ConfigCachePath();
  // The announced data and the file must be the same, because a later start has only the file to
  // read.
  EXPECT_EQ(engine::serialization::ParseJson(engine::ReadWholeFile(cache).value_or("")), expected);
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetString(FlightsClient::kHashKey), "h1");
  EXPECT_EQ(FlightsClient::Get().Request()->FlightVersion(), 12);

  feature->OnResume();  // the same data again
  Deliver();
  // The stored hash is now sent along, the backend finds nothing new, and the count of
  // announcements stays at one.
  EXPECT_EQ(LastForm().at("lastUpdateHash"), "h1");
  EXPECT_EQ(m_probe.data.size(), 1u);
  EXPECT_FALSE(vantrel::ConfigCache::IsWriting());

  std::filesystem::remove(cache);  // as a version change deletes it
  feature->OnResume();
  Deliver();
  EXPECT_EQ(LastForm().at("lastUpdateHash"), "") << "a hash without its cache stands for nothing";
  // The hash is still "h1", yet the full data is sent, announced and written again, because the
  // request no longer claimed to have it.
  EXPECT_EQ(m_probe.data.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(cache));
}

TEST_F(FlightsBackend, AnErrorLineAndAnEmptyReplyAreReportedOrIgnored) {
  auto feature = Feature<FlightsFeature>();
  // The line holds a code and a message, parted by "::". Only the message, "Bad request", reaches
  // the event.
  m_backend.Script(StandIn::kFlightsPath, {200, "Error::42::Bad request;;;", false, false});
  feature->Init(*m_context);
  Deliver();
  EXPECT_EQ(m_probe.failures, std::vector<std::string>{"Bad request"});
  // A reply with no known line raises neither event: the data stays empty and the one failure is
  // still the earlier one.
  m_backend.Script(StandIn::kFlightsPath, {200, "nothing we know\n", false, false});
  feature->OnResume();
  Deliver();
  EXPECT_TRUE(m_probe.data.empty());
  EXPECT_EQ(m_probe.failures.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(vantrel::runtime::StoragePaths::ConfigCachePath()));
}

TEST_F(FlightsBackend, OneRequestAtATimeAndARefusedOneDoesNotHoldTheNextBack) {
  Serve("h2");
  auto feature = Feature<FlightsFeature>();
  // The service now takes one call at a time; the second half of the test depends on this.
  feature->GetFlightData.MultipleExecution = false;
  feature->Init(*m_context);
  feature->OnResume();  // in flight: dropped
  Deliver();
  // Init has already sent its request, so the resume right after it adds no second post.
  EXPECT_EQ(Posts(), 1u);
  EXPECT_EQ(m_probe.data.size(), 1u);

  // Another caller of the same single-execution service is busy: the request is refused.
  feature->GetFlightData.Execute({});
  feature->OnResume();
  // A refused request must not leave the client marked as in flight, or every later resume would
  // be dropped.
  EXPECT_FALSE(FlightsClient::Get().Request()->IsInFlight());
  Deliver();
  // A new hash is needed here: with "h2" again the backend would send no data, and a request that
  // went through could not be told from one held back.
  Serve("h3");
  feature->OnResume();
  Deliver();
  // One announcement for "h2" and one for "h3"; the direct call and the refused request add none.
  EXPECT_EQ(m_probe.data.size(), 2u);
}

TEST_F(FlightsBackend, TheAppUpdateFlightsSendTheirOwnNameVersionAndHash) {
  // The game's stored hash equals the one the backend serves. If the app update sent it by
  // mistake, the reply would hold no data and the count below would stay at 0.
  vantrel::runtime::PrefsWrapper::SetString(FlightsClient::kHashKey, "game-hash");
  Serve("game-hash");
  auto feature = Feature<VRAppUpdateFlightsFeature>(StandIn::kAppUpdateFlightsPath);
  feature->Init(*m_context);
  Deliver();
  EXPECT_EQ(LastForm().at("appName"), VRAppUpdateFlightsFeature::kAppName);
  EXPECT_EQ(LastForm().at("version"), "1.0");
  EXPECT_EQ(LastForm().at("flight"), engine::kIsDebugBuild ? "test" : "live");
  EXPECT_EQ(m_probe.data.size(), 1u) << "the game's hash is not the app update's";
  EXPECT_TRUE(std::filesystem::exists(vantrel::runtime::StoragePaths::AppUpdateConfigCachePath()));
  // The two kinds keep separate cache files, so an app update's data never lands in the game's.
  EXPECT_FALSE(std::filesystem::exists(vantrel::runtime::StoragePaths::ConfigCachePath()));
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetString(AppUpdateFlightsClient::kHashKey), "game-hash");
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetString(FlightsClient::kHashKey), "game-hash");
  feature->OnResume();
  Deliver();
  // The second request carries the app update's own stored hash, and the unchanged data is not
  // announced again.
  EXPECT_EQ(LastForm().at("lastUpdateHash"), "game-hash");
  EXPECT_EQ(m_probe.data.size(), 1u);
}

TEST(FlightText, FollowsTheBuildAndTheDevelopersOverride) {
  struct Case {
    bool debug;
    int flag;
    int number;
    const char* flight;
  };
  // A debug build sends the number only when the flag is 1 and a number is set: 7 gives "7", while
  // -1 falls back to "test". With the flag at 0 the 7 is ignored. A release build answers "live"
  // even with flag 1 and number 7, so an override left behind cannot change what players get.
  for (const Case& c : {Case{true, 1, 7, "7"}, Case{true, 1, -1, "test"}, Case{true, 0, 7, "test"},
                        Case{false, 1, 7, "live"}, Case{false, 0, -1, "live"}})
    EXPECT_EQ(FlightsFeature::FlightText(c.debug, c.flag, c.number), c.flight) << c.debug << c.flag << c.number;
}

}  // namespace
