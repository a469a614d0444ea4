/*
 * Checks how push messages and device tokens reach listeners, first with a recording client driven
 * by hand and then with the desktop client. Whatever arrives before Start is held back; Start then
 * delivers the token first and the waiting messages in order. The desktop client also keeps its
 * token on disk, writes a log with one JSON object per line, and passes on pushes from other
 * threads only when the world steps.
 */
#include "engine/messaging/cloud_messaging_sdk.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/file_io.hpp"
#include "engine/loop/world.hpp"
#include "engine/text/secret_tail.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using engine::messaging::CloudMessage;
using engine::messaging::CloudMessagingEvents;
using engine::messaging::CloudMessagingSdk;
using engine::messaging::DesktopCloudMessaging;
using engine::messaging::RecordingCloudMessaging;

// What one listener heard, in order: "token:<t>" and "message:<from>".
struct MessagingHeard {
  std::vector<std::string> events;
  // The callbacks capture this object, so it must stay in place and outlive any delivery to it.
  CloudMessagingEvents Events() {
    return {[this](const std::string& token) { events.push_back("token:" + token); },
            [this](const CloudMessage& message) { events.push_back("message:" + message.from); }};
  }
};

std::vector<nlohmann::json> MessagingLogLines() {
  std::vector<nlohmann::json> lines;
  // A log that cannot be read counts as empty and gives no lines.
  std::istringstream text(engine::ReadWholeFile(DesktopCloudMessaging::LogPath()).value_or(""));
  for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(CloudMessagingSdk, NothingReachesListenersBeforeStartThenTokenFirstAndMessagesInOrder) {
  RecordingCloudMessaging sdk;
  sdk.SetDeviceToken("token-1");
  MessagingHeard heard;
  sdk.AddListener(heard.Events());
  sdk.InjectMessage({"early-1", {}});
  sdk.InjectMessage({"early-2", {}});
  EXPECT_TRUE(heard.events.empty());

  sdk.Start();
  // The second call is counted but delivers nothing again: the token and both early messages
  // appear once below.
  sdk.Start();
  sdk.InjectMessage({"late", {}});
  sdk.InjectToken("token-2");
  EXPECT_EQ(heard.events, (std::vector<std::string>{"token:token-1", "message:early-1", "message:early-2",
                                                    "message:late", "token:token-2"}));
  EXPECT_EQ(sdk.StartCalls(), 2);
  EXPECT_TRUE(sdk.IsStarted());
}

TEST(CloudMessagingSdk, RemovedListenerHearsNothingAndNoTokenMeansNoTokenEvent) {
  RecordingCloudMessaging sdk;
  MessagingHeard kept;
  MessagingHeard removed;
  sdk.AddListener(kept.Events());
  const auto id = sdk.AddListener(removed.Events());
  sdk.RemoveListener(id);
  // No device token was set, so Start has none to announce and the message is the only event.
  sdk.Start();
  sdk.InjectMessage({"sender", {{"CoinReward", "5"}}});
  EXPECT_EQ(kept.events, (std::vector<std::string>{"message:sender"}));
  EXPECT_TRUE(removed.events.empty());
  EXPECT_TRUE(sdk.DeliveredTokens().empty());
}

TEST(CloudMessagingSdk, DesktopKeepsItsTokenAcrossRunsDeliversPushesFromOtherThreadsAtTheNextFrame) {
  // The line count and the stored token below rely on starting with no earlier files, so the
  // sandbox is set up before the client.
  yolkrise::testing::PersistentSandbox sandbox;
  auto desktop = std::make_shared<DesktopCloudMessaging>();
  CloudMessagingSdk::Install(desktop);
  engine::World world;
  world.AddSystem<engine::messaging::CloudMessagingSystem>();
  MessagingHeard heard;
  CloudMessagingSdk::Shared().AddListener(heard.Events());
  CloudMessagingSdk::Shared().Start();
  ASSERT_EQ(heard.events.size(), 1u);
  // Skips the six characters of "token:" to get the bare token.
  const std::string token = heard.events[0].substr(6);
  EXPECT_GT(token.size(), 100u);

  std::thread pusher([&] { desktop->Push({"campaign", {{"OpenDestination", "DailyChallenge"}}}); });
  // After the join the push has surely happened, so a count still at 1 shows that it is waiting
  // for the next step.
  pusher.join();
  EXPECT_EQ(heard.events.size(), 1u);  // not on the pushing thread
  world.Step(1.0 / 60);
  EXPECT_EQ(heard.events.back(), "message:campaign");

  const auto lines = MessagingLogLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "start");
  EXPECT_EQ(lines[1]["token"], engine::SecretTail(token));
  EXPECT_EQ(lines[2]["data"]["OpenDestination"], "DailyChallenge");
  // The log may hold only the shortened token, so searching it for the full one must find nothing.
  EXPECT_EQ(engine::ReadWholeFile(DesktopCloudMessaging::LogPath())->find(token), std::string::npos);

  // The next run of the game reports the same token.
  DesktopCloudMessaging nextRun;
  MessagingHeard again;
  nextRun.AddListener(again.Events());
  nextRun.Start();
  EXPECT_EQ(again.events, (std::vector<std::string>{"token:" + token}));
}

TEST(CloudMessagingSdk, SecretTailShowsOnlyTheLastSixCharacters) {
  EXPECT_EQ(engine::SecretTail("abcdefghij"), "...efghij");
  // With just six characters the tail would be the whole secret, so only the dots are shown.
  EXPECT_EQ(engine::SecretTail("abcdef"), "...");
  EXPECT_EQ(engine::SecretTail(""), "...");
}

}  // namespace
