// The player's country: the locale's at once, then the backend's, kept for 30 days after its
// date; the device's region when the backend cannot say; never an empty or malformed code.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "core/device/device_utility.hpp"
#include "core/facades/location_service.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/time/wall_clock.hpp"
#include "services/online/location/location_feature.hpp"
#include "tests/support/local_http_server.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/routine_host.hpp"

namespace {

using vantrel::location::LocationFeature;
using vantrel::location::LocationRequest;
using vantrel::online::LocationService;
namespace facade = vantrel::online;

// The 30 days are counted from this refreshDate, not from when the reply arrived, so the cached
// code is good until the end of 2026.
constexpr const char* kReplyDe = R"({"status": "ok", "result": {"countryCode": "DE", "refreshDate": "2026-12-01T00:00:00Z"}})";

// The location endpoint and a device whose locale says Portugal and whose region says Brazil.
class LocationBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler runs on the server's own thread while the test changes the reply and reads the
    // count, so m_reply and m_posts are touched under the mutex.
    m_server.Routes().Post("/location", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(m_mutex);
      ++m_posts;
      res.set_content(m_reply, "application/json");
    });
    m_server.Start();
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
    m_context = &m_world.CreateGameObject("Context").AddComponent<yolkrise::testing::RoutineHost>();
    // Two different countries show which source was used: "pt" can only come from the locale and
    // "br" only from the region.
    auto region = std::make_shared<engine::ScriptedAndroidPlugin>();
    region->On("getRegion", [](const std::vector<engine::AndroidValue>&) -> engine::AndroidValue { return "BR"; });
    region->On("getLocaleCountry", [](const std::vector<engine::AndroidValue>&) -> engine::AndroidValue { return "PT"; });
    engine::AndroidBridge::Install(vantrel::device::DeviceUtility::kRegionClass, region);
    // Nine days after the default reply's date, so that reply is still fresh when it arrives.
    At("2026-12-10T00:00:00Z");
    facade::LocationReceivedMessage::AddObserver(m_observer);
  }
  void TearDown() override {
    // The observer captures this fixture, and the clock override is global. Either one left in
    // place would reach into the next test.
    facade::LocationReceivedMessage::RemoveObserver(m_observer);
    engine::WallClock::SetOverride(std::nullopt);
  }
  static void At(const char* date) {
    vantrel::SettingsStoreUtility::DateTime now;
    // ASSERT needs a void function. A date that does not parse leaves the clock as it was and
    // marks the test failed.
    ASSERT_TRUE(vantrel::SettingsStoreUtility::ParseDate(date, now));
    engine::WallClock::SetOverride(now);
  }
  // A fresh start of the feature (as the next run makes it), run until its reply is in.
  std::unique_ptr<LocationFeature> Start(int port = 0) {
    auto feature = std::make_unique<LocationFeature>();
    // Port 0 stands for the fixture's own server; another value points the feature elsewhere.
    feature->locationService.Config = {"127.0.0.1:" + std::to_string(port ? port : m_server.Port()), "location", "http"};
    // The completed flag is static and outlives a feature, so it is cleared before Init(), which
    // can set it again straight away from the cache.
    facade::LocationService::SetRequestCompleted(false);
    feature->Init(*m_context);
    // Waiting brings the reply in and the step afterwards delivers it on the main thread; before
    // that step the feature still shows its earlier country.
    m_web->WaitForTransfers();
    m_world.Step(1.0 / 60);
    return feature;
  }
  void Serve(std::string reply) {
    std::lock_guard lock(m_mutex);
    m_reply = std::move(reply);
  }
  int Posts() {
    std::lock_guard lock(m_mutex);
    return m_posts;
  }

  yolkrise::testing::PersistentSandbox m_sandbox;
  yolkrise::testing::LocalHttpServer m_server;
  engine::World m_world;
  engine::WebRequestSystem* m_web = nullptr;
  vantrel::features::IContext* m_context = nullptr;
  std::mutex m_mutex;
  // Tests that do not call Serve() get the valid German reply.
  std::string m_reply = kReplyDe;
  int m_posts = 0;
  int m_messages = 0;
  vantrel::observing::Observer<facade::LocationReceivedMessage> m_observer{
      [this](const facade::LocationReceivedMessage&) { ++m_messages; }};
};

TEST_F(LocationBackend, TheBackendsCodeIsKeptAndDeliveredFromTheCacheWithinThirtyDays) {
  auto first = Start();
  // The current location is lower case, while the preference keeps the backend's own spelling,
  // "DE".
  EXPECT_EQ(facade::LocationFeature::CurrentLocation(), "de");
  EXPECT_TRUE(LocationService::IsRequestCompleted());
  EXPECT_EQ(m_messages, 1);
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetString(LocationRequest::kCachedLocationKey), "DE");
  m_sandbox.Restart();

  At("2026-12-30T00:00:00Z");  // 29 days after the date
  // Built by hand instead of through Start(), which would wait and step: the checks below must
  // hold directly after Init() to show that the cache alone delivered the country.
  auto next = std::make_unique<LocationFeature>();
  facade::LocationService::SetRequestCompleted(false);
  next->Init(*m_context);  // delivered inside Init, no request
  EXPECT_EQ(facade::LocationFeature::CurrentLocation(), "de");
  EXPECT_TRUE(LocationService::IsRequestCompleted());
  // A delivery from the cache notifies observers just as a reply does, while the number of posts
  // stays at 1.
  EXPECT_EQ(m_messages, 2);
  EXPECT_EQ(Posts(), 1);

  At("2027-01-01T00:00:00Z");  // 31 days after: asked again
  // Also covers a code that is already lower case and a date written with a space and no zone; a
  // rejected date would have given "br".
  Serve(R"({"status": "ok", "result": {"countryCode": "fr", "refreshDate": "2027-01-01 00:00:00"}})");
  auto later = Start();
  EXPECT_EQ(Posts(), 2);
  EXPECT_EQ(facade::LocationFeature::CurrentLocation(), "fr");
}

TEST_F(LocationBackend, AnUnreachableBackendGivesTheRegionLowered) {
  int closedPort = 0;
  {
    // Starting a server and letting it go out of scope gives a port that was just free, with
    // nothing listening on it afterwards.
    yolkrise::testing::LocalHttpServer gone;
    gone.Start();
    closedPort = gone.Port();
  }
  auto feature = std::make_unique<LocationFeature>();
  feature->locationService.Config = {"127.0.0.1:" + std::to_string(closedPort), "location", "http"};
  feature->Init(*m_context);
  // Checked between Init() and the wait, the one moment when the locale's country is visible; this
  // is why Start() is not used here.
  EXPECT_EQ(facade::LocationFeature::CurrentLocation(), "pt") << "the locale's country until the backend answers";
  m_web->WaitForTransfers();
  m_world.Step(1.0 / 60);
  EXPECT_EQ(facade::LocationFeature::CurrentLocation(), "br");
  EXPECT_FALSE(LocationService::IsRequestCompleted());
  // The fallback is not announced: observers hear only of a country that the backend or its cache
  // gave.
  EXPECT_EQ(m_messages, 0);
}

TEST_F(LocationBackend, BrokenRepliesFallBackToTheRegionAndNeverEmptyTheCountry) {
  // Covers missing, empty, non-text and three-letter codes, an unreadable date beside a good code,
  // a result of the wrong type, reported failures, and bodies that are not a JSON object.
  const std::vector<std::string> replies = {
      R"({"status": "ok", "result": {"refreshDate": "2026-12-01T00:00:00Z"}})",  // a date, no code
      R"({"status": "ok", "result": {"countryCode": "", "refreshDate": "2026-12-01T00:00:00Z"}})",
      R"({"status": "ok", "result": {"countryCode": 276}})",
      R"({"status": "ok", "result": {"countryCode": "DEU"}})",
      R"({"status": "ok", "result": {"countryCode": "DE", "refreshDate": "soon"}})",
      R"({"status": "ok", "result": "DE"})",
      R"({"status": "fail"})",
      R"({"error": {"code": 3, "message": "busy"}})",
      "Error::500::down",
      "not json",
      "[1, 2]",
  };
  for (const std::string& reply : replies) {
    Serve(reply);
    auto feature = Start();
    EXPECT_EQ(facade::LocationFeature::CurrentLocation(), "br") << reply;
    EXPECT_FALSE(LocationService::IsRequestCompleted()) << reply;
    // Both keys must stay unset. A code stored without a valid expiry, or the reverse, could be
    // taken for a cached answer by the next start.
    EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetString(LocationRequest::kCachedLocationKey), "") << reply;
    EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetInt(LocationRequest::kExpirationKey, 0), 0) << reply;
  }
  EXPECT_EQ(m_messages, 0);
  // Eleven replies must mean eleven requests; one cached along the way would have spared a later
  // start its request.
  EXPECT_EQ(Posts(), static_cast<int>(replies.size())) << "nothing broken was cached";
}

}  // namespace
