// The device token against the stand-in backend: a token from cloud messaging is stored and
// posted once as a signed JSON record with the device's zone and upper-case country; no
// token, no post; one registration on its way at a time, the latest record next; the gate
// that lets messaging start with analytics.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/facades/app_info.hpp"
#include "core/facades/cloud_messaging_enabler.hpp"
#include "core/facades/lanternhub_service.hpp"
#include "core/facades/location_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/messaging/cloud_messaging_sdk.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/time/time_zone.hpp"
#include "services/online/backend/backend_settings.hpp"
#include "services/online/backend/lanternhub_api_manager_component.hpp"
#include "services/online/notifications/cloud_messaging_handler_component.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/stand_in_backend.hpp"

namespace {

using engine::messaging::RecordingCloudMessaging;
using vantrel::online::LanternhubService;
using yolkrise::LanternhubAPIManagerComponent;
using yolkrise::LanternhubDeviceToken;
using yolkrise::testing::StandInBackend;

// A world with web requests, the registration and the cloud-messaging handler initialised,
// pointed at the stand-in backend, with the recording SDK installed and the zone pinned.
class DeviceTokenWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // getenv returns a pointer into the environment, which setenv may invalidate, so the old zone
    // is copied into m_oldTz before the change.
    const char* tz = std::getenv("TZ");
    if (tz) m_oldTz = tz;
    setenv("TZ", "Pacific/Auckland", 1);
    m_backend.Start();
    m_backend.WriteSettings(m_sandbox.DataPath());
    // Settings read earlier in the process would still point elsewhere, so they are dropped once
    // this test's file is in place.
    vantrel::BackendSettings::Reset();
    vantrel::AppInfo::SetAppName("com.vantrel.yolkriseandroid");
    vantrel::AppInfo::SetVersion("1.2.3");
    // The recording SDK goes in before the handler is added and initialised, so that the handler
    // works with this one.
    engine::messaging::CloudMessagingSdk::Install(m_sdk);
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
    auto& object = m_world.CreateGameObject("Backend");
    m_manager = &object.AddComponent<LanternhubAPIManagerComponent>();
    m_manager->StartRoutine(m_manager->InitialiseComponent());
    auto& handler = object.AddComponent<yolkrise::CloudMessagingHandlerComponent>();
    handler.StartRoutine(handler.InitialiseComponent());
  }
  // TZ belongs to the whole process. An empty m_oldTz means it was not set at all, which is why it
  // is then removed rather than set to an empty text.
  void TearDown() override {
    if (m_oldTz)
      setenv("TZ", m_oldTz->c_str(), 1);
    else
      unsetenv("TZ");
    vantrel::BackendSettings::Reset();
  }
  // Lets every request under way answer and its answer reach the game.
  void AnswerAll() {
    // Waiting only ends the transfers; their callbacks run in the step after it. A request sent
    // from such a callback is therefore still out when this returns and needs a second call.
    m_web->WaitForTransfers();
    m_world.Step(1.0 / 60);
  }
  // Copies the matching requests in the order the backend lists them, so a later request does not
  // alter a result already taken.
  std::vector<StandInBackend::Received> Registrations() const {
    std::vector<StandInBackend::Received> found;
    for (auto& request : m_backend.Requests())
      if (request.path == StandInBackend::kDeviceTokenPath) found.push_back(request);
    return found;
  }

  // Members are destroyed in reverse order, so the world with its components goes before the SDK,
  // the backend and the sandbox. m_web and m_manager point at objects created through the world
  // and own nothing.
  std::optional<std::string> m_oldTz;
  yolkrise::testing::PersistentSandbox m_sandbox;
  StandInBackend m_backend;
  std::shared_ptr<RecordingCloudMessaging> m_sdk = std::make_shared<RecordingCloudMessaging>();
  engine::World m_world;
  engine::WebRequestSystem* m_web = nullptr;
  LanternhubAPIManagerComponent* m_manager = nullptr;
};

// Follows one token the whole way: the SDK reports it, the handler stores it, the record is
// posted, and the reply is logged. The same text is then searched for in the log to show that it
// was shortened everywhere.
TEST_F(DeviceTokenWorld, NewTokenIsStoredThenPostedOnceAsSignedJson) {
  engine::LogCapture log;
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  // A reply that echoes the token is logged with the token's tail only.
  m_backend.Script(StandInBackend::kDeviceTokenPath, {200, R"({"registered":"fcm-token-0123456789-abcdef"})"});
  m_sdk->Start();
  m_sdk->InjectToken("fcm-token-0123456789-abcdef");
  EXPECT_EQ(LanternhubDeviceToken::Get(), "fcm-token-0123456789-abcdef");
  // No frame has run since the token arrived, so it outlives the restart only if it was written
  // out at the moment it was set.
  m_sandbox.Restart();
  EXPECT_EQ(LanternhubDeviceToken::Get(), "fcm-token-0123456789-abcdef") << "saved at once";
  AnswerAll();

  const auto sent = Registrations();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].hashAccepted);
  EXPECT_EQ(sent[0].contentType, "application/json");
  // ordered_json keeps the names as they stand in the body. The plain json type sorts them, and
  // the comparison of names below would then say nothing about the order sent.
  const auto record = nlohmann::ordered_json::parse(sent[0].body);
  std::vector<std::string> names;
  for (const auto& [name, value] : record.items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"platform", "companyFirebaseProjectId", "deviceToken", "packageName", "locale",
                                             "appVersion", "timeZone", "userProperties", "country", "hash"}));
  EXPECT_EQ(record["platform"], "ANDROID");
  EXPECT_EQ(record["deviceToken"], "fcm-token-0123456789-abcdef");
  EXPECT_EQ(record["packageName"], "com.vantrel.yolkriseandroid");
  EXPECT_EQ(record["appVersion"], "1.2.3");
  // The location service holds "us" in lower case and the record carries "US", so the change of
  // case happens while the record is built and leaves the service's value alone.
  EXPECT_EQ(record["country"], "US");
  EXPECT_EQ(vantrel::online::LocationFeature::CurrentLocation(), "us");
  EXPECT_EQ(record["timeZone"], "Pacific/Auckland");
  EXPECT_NE(record["timeZone"], "Asia/Manila");
  // An ASSERT, because the lookups by name below make sense only on an object.
  ASSERT_TRUE(record["userProperties"].is_object());
  EXPECT_TRUE(record["userProperties"].contains("FlightDimension"));
  // The property is the text "False", not a JSON boolean.
  EXPECT_EQ(record["userProperties"]["Last_DidOptInRemindMe"], "False");
  EXPECT_EQ(sent[0].body.find(StandInBackend::kRegistrationKey), std::string::npos) << "the key is never sent";
  // Of the token's 27 characters only the last six, "abcdef", stay. This holds for the server's
  // reply as well as for the handler's own line below.
  EXPECT_TRUE(log.Contains("Recieved: {\"registered\":\"...abcdef\"}"));
  EXPECT_TRUE(log.Contains("Firebase - Received Registration Token: ...abcdef"));
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find("fcm-token-0123456789-abcdef"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(StandInBackend::kRegistrationKey), std::string::npos) << line.text;
  }
}

// White space counts as no token: the three characters space, tab and newline are treated like the
// empty text. IsSending is checked straight after the call, with no frame between, so a request
// begun and soon ended would still show.
TEST_F(DeviceTokenWorld, NoTokenOrOnlyWhiteSpaceSendsNothing) {
  for (const char* token : {"", " \t\n"}) {
    LanternhubDeviceToken::Set(token);
    LanternhubService::RegisterDeviceToken();
    EXPECT_FALSE(m_manager->IsSending()) << "[" << token << "]";
  }
  m_sdk->Start();  // the recording SDK has no token to report
  AnswerAll();
  EXPECT_TRUE(Registrations().empty());
}

// The first call sends "token-launch" at once. The second has to wait, and the third takes its
// place, so "token-resume" is never posted: three calls make two posts.
TEST_F(DeviceTokenWorld, OneRegistrationAtATimeAndTheLatestRecordGoesNext) {
  // Launch, resume and a configuration update in one frame, the token changing between.
  for (const char* token : {"token-launch", "token-resume", "token-config"}) {
    LanternhubDeviceToken::Set(token);
    LanternhubService::RegisterDeviceToken();
  }
  EXPECT_TRUE(m_manager->IsSending());
  EXPECT_TRUE(m_manager->HasWaiting());
  AnswerAll();  // the first answers; the waiting one goes out
  // The second post leaves while the first answer is being delivered, so it needs its own wait and
  // step.
  AnswerAll();
  const auto sent = Registrations();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(sent[0].body)["deviceToken"], "token-launch");
  EXPECT_EQ(nlohmann::json::parse(sent[1].body)["deviceToken"], "token-config");
  // The waiting record must be signed for its own token; a hash made for the first record would
  // not match it.
  EXPECT_TRUE(sent[1].hashAccepted);
  EXPECT_FALSE(m_manager->IsSending());
}

TEST_F(DeviceTokenWorld, WithoutAGoodSigningKeyNothingIsSentAndADeploymentLackingItIsLoggedOnce) {
  struct Case {
    const char* settings;  // none: no deployment at all, which is normal
    int warnings;
  };
  const std::string host = m_backend.Host();
  // The rows in turn: no file, no key, a key of 32 characters with upper-case letters, a key of
  // four characters, and a key at the top level instead of under Services and DeviceToken.
  const Case cases[] = {
      {nullptr, 0},
      {R"({"Scheme": "http", "RootUrl": "HOST"})", 1},
      {R"({"Scheme": "http", "RootUrl": "HOST", "Services": {"DeviceToken": {"SigningKey": "0123456789ABCDEF0123456789ABCDEF"}}})", 1},
      {R"({"Scheme": "http", "RootUrl": "HOST", "Services": {"DeviceToken": {"SigningKey": "0123"}}})", 1},
      {R"({"Scheme": "http", "RootUrl": "HOST", "SigningKey": "5f1c9a0e3b7d42c8a6e1f0b9d3c7e2a4"})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings ? c.settings : "no settings");
    // Clears the file left by SetUp or by the row before, so that the row without settings really
    // finds none. Removing a file that is not there is no error.
    std::filesystem::remove(m_sandbox.DataPath() / "backend.json");
    if (c.settings) {
      std::string text = c.settings;
      text.replace(text.find("HOST"), 4, host);
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before the settings are read again.
      std::ofstream(m_sandbox.DataPath() / "backend.json") << text;
    }
    vantrel::BackendSettings::Reset();
    auto& object = m_world.CreateGameObject("Another");
    // A new component for each row, since each bad deployment is expected to give its own warning.
    auto& manager = object.AddComponent<LanternhubAPIManagerComponent>();
    engine::LogCapture log;
    LanternhubDeviceToken::Set("token-x");
    manager.RegisterDeviceToken();
    // The second call shows the "once": it meets the same missing key, yet the count below stays
    // at one.
    manager.RegisterDeviceToken();
    EXPECT_FALSE(manager.IsSending());
    EXPECT_EQ(log.Count("the token is not registered"), c.warnings);
  }
  AnswerAll();
  EXPECT_TRUE(Registrations().empty());
}

TEST_F(DeviceTokenWorld, MessagingMayStartWithAnalyticsFromLevelThree) {
  using vantrel::analytics::CloudMessagingEnabler;
  EXPECT_FALSE(CloudMessagingEnabler::CanInitializeCloudMessaging()) << "nothing stored reads as level 1";
  // The level is changed between calls with nothing else reset, so the answer has to come from the
  // stored value each time: 1 and 2 refuse, 3 allows.
  vantrel::SettingsStoreUtility::SetInt("YRCurrentClassicLevel", 2);
  EXPECT_FALSE(CloudMessagingEnabler::CanInitializeCloudMessaging());
  vantrel::SettingsStoreUtility::SetInt("YRCurrentClassicLevel", 3);
  EXPECT_TRUE(CloudMessagingEnabler::CanInitializeCloudMessaging());
}

TEST(DeviceTokenRecord, HashIsTheMd5OfTheTextsByNameThenPropertiesThenKey) {
  yolkrise::LanternhubRegisterData data;
  data.deviceToken = "t";
  data.packageName = "p";
  data.locale = "English";
  data.appVersion = "1";
  data.timeZone = "UTC";
  data.country = "US";
  const std::string key = StandInBackend::kRegistrationKey;
  const std::string hash = yolkrise::LanternhubRegisterData::RegisterHashString(data, key);
  // The hash is computed while this field is still unset and filled in afterwards, since it cannot
  // cover itself.
  data.hash = hash;
  EXPECT_EQ(StandInBackend::ExpectedRecordHash(data.ToJson(), key), hash);
  EXPECT_EQ(hash.size(), 32u);
  // The language code is matched without regard to case, and a code that is not known gives
  // "Unknown" instead of an empty text.
  EXPECT_EQ(yolkrise::LanternhubAPIManagerComponent::LocaleName("pt"), "Portuguese");
  EXPECT_EQ(yolkrise::LanternhubAPIManagerComponent::LocaleName("EN"), "English");
  EXPECT_EQ(yolkrise::LanternhubAPIManagerComponent::LocaleName("xx"), "Unknown");
  // Outside text that is not UTF-8 still makes a record.
  data.deviceToken = std::string("bad\xff");
  EXPECT_NO_THROW((void)data.ToJson());
}

}  // namespace
