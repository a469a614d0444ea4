// Local notifications with the wall clock pinned, through the service, its phone handler and
// the notification package's schedule file: replacing a pending id, sending a shown one anew,
// repeating intervals, the tapped notification's intent and repeat test, the return-user
// skin report, and a configuration with odd entries.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/facades/log_manager.hpp"
#include "core/logging/log_utility.hpp"
#include "economy/timed/android_local_notification_handler.hpp"
#include "economy/timed/local_notification_service.hpp"
#include "economy/timed/quiet_local_notification_handlers.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/notifications/local_notification_package.hpp"
#include "engine/time/wall_clock.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using engine::notifications::LocalNotificationPackage;
using engine::notifications::NotificationStatus;
using engine::notifications::TappedNotification;
using yolkrise::LapsedUserNotificationConfig;
using yolkrise::LocalNotificationAction;
using yolkrise::LocalNotificationService;
using namespace std::chrono_literals;

// A whole number of seconds since the epoch, so fire times built from it survive the cast to
// seconds unchanged and can be compared for equality. The delays in these tests are counted from
// this instant.
const auto kPinnedNow = std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));  // 2026-01-01 UTC

// Keeps the skin key and method of each unlock report in the order of arrival, so a test can
// compare the whole list, the empty one included.
struct SkinUnlockProbe final : yolkrise::IGameEventLog {
  void HandleGameStart() override {}
  void HandleSkinUnlock(const std::string& skinKey, const std::string& method) override { reported.emplace_back(skinKey, method); }
  std::vector<std::pair<std::string, std::string>> reported;
};

// The clock override, the configuration holder and the log registration are global, so the fixture
// sets them before a test and takes them back afterwards; otherwise one test's state would reach
// the next.
class LocalNotifications : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::WallClock::SetOverride(kPinnedNow);
    // One plain entry, one repeating and one disabled, with delays of 24, 96 and 168 hours. The
    // tests rely on the disabled one still counting for intents and for absences.
    config->LapsedUserNotifications = {
        {1, true, "t.one", "m.one", false, 24, "OneDay_Notification"},
        {2, true, "t.four", "m.four", true, 96, "FourDays_Notification"},
        {3, false, "t.week", "m.week", false, 168, "OneWeek_Notification"},
    };
    vantrel::AppConfigHolder::SetConfig(config);
    yolkrise::LogManager::Register(&probe);
  }
  // Runs before the fixture's members are destroyed, so the probe is no longer registered when it
  // goes.
  void TearDown() override {
    yolkrise::LogManager::Register(nullptr);
    vantrel::AppConfigHolder::SetConfig(nullptr);
    engine::WallClock::SetOverride(std::nullopt);
  }
  // The delay is added to the pinned instant, not to the clock as a test may have moved it since.
  // An action meant to lie ahead of a moved clock needs a delay larger than that move.
  static LocalNotificationAction Action(std::int32_t id, std::chrono::seconds ahead, bool repeating, std::string title = "T") {
    return {std::move(title), "M", id, kPinnedNow + ahead, repeating, "OneDay_Notification"};
  }
  // Returns a copy, so later changes to the package don't show in it. An unknown id records a
  // failure without ending the test and gives a default notification, which the caller's checks
  // then run against; a fatal assertion can't be used in a function that returns a value.
  static engine::notifications::LocalNotification Held(std::int32_t id) {
    for (const auto& n : LocalNotificationPackage::All())
      if (n.Id == id) return n;
    ADD_FAILURE() << "no notification " << id;
    return {};
  }

  yolkrise::testing::PersistentSandbox sandbox;
  std::shared_ptr<yolkrise::SharedAppConfig> config = std::make_shared<yolkrise::SharedAppConfig>();
  SkinUnlockProbe probe;
};

TEST_F(LocalNotifications, APendingIdIsReplacedAndAShownOneIsSentAnewOnTheOneChannel) {
  LocalNotificationService::SetNotification(Action(7, 1h, false, "first"));
  LocalNotificationService::SetNotification(Action(7, 5h, false, "second"));
  auto held = LocalNotificationPackage::All();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].Title, "second");
  // The package keeps whole seconds since the epoch: five hours ahead is the pinned second plus
  // 18000. The first action's one hour must leave no trace.
  EXPECT_EQ(held[0].FireTime, std::chrono::duration_cast<std::chrono::seconds>((kPinnedNow + 5h).time_since_epoch()).count());
  EXPECT_EQ(held[0].Channel, "yolky_channel");
  EXPECT_EQ(held[0].SmallIcon, "notif_icon");
  EXPECT_TRUE(held[0].AutoCancel);
  EXPECT_TRUE(held[0].BigTextStyle);

  // An hour past the second action's fire time. Nothing in the test delivers it: asking for the
  // status under the moved clock is enough to find it delivered.
  engine::WallClock::SetOverride(kPinnedNow + 6h);
  EXPECT_EQ(LocalNotificationPackage::Status(7), NotificationStatus::Delivered);
  // Thirty hours from the pinned instant is 24 hours after the moved clock, so the id is pending
  // once more. Zero deliveries show that the shown notification's count isn't carried over.
  LocalNotificationService::SetNotification({"third", "M", 7, kPinnedNow + 30h, false, "x"});
  held = LocalNotificationPackage::All();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].Title, "third");
  EXPECT_EQ(held[0].Status, NotificationStatus::Scheduled);
  EXPECT_EQ(held[0].Deliveries, 0);

  // Three notifications have gone through the service by now, and they must still share a single
  // channel.
  const auto channels = LocalNotificationPackage::Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].Id, "yolky_channel");
  EXPECT_EQ(channels[0].Name, "YolkriseChannel");
  EXPECT_EQ(channels[0].Description, "Yolkrise Android Notification Channel");
  EXPECT_EQ(channels[0].Importance, 3);

  LocalNotificationService::CancelNotification(7);
  EXPECT_TRUE(LocalNotificationService::ScheduledNotifications().empty());
}

TEST_F(LocalNotifications, RepeatingOnesRepeatAtTheirFirstDelayAndOneDueNowFiresOnce) {
  engine::LogCapture log;
  LocalNotificationService::SetNotification(Action(1, 24h, true));
  // The interval is the first delay in seconds: 24 * 3600 = 86400.
  EXPECT_EQ(Held(1).RepeatInterval, 86400);
  // The clock lands exactly on each fire time, which already counts as reached. On day 2 it stands
  // at 48 hours: two deliveries, and the next one due at 72.
  for (int day = 1; day <= 3; ++day) {
    engine::WallClock::SetOverride(kPinnedNow + std::chrono::hours(24 * day));
    const auto n = Held(1);
    EXPECT_EQ(n.Deliveries, day);
    EXPECT_EQ(n.FireTime, std::chrono::duration_cast<std::chrono::seconds>((kPinnedNow + std::chrono::hours(24 * (day + 1))).time_since_epoch()).count());
  }

  engine::WallClock::SetOverride(kPinnedNow);
  // Due this second and an hour overdue: neither leaves a positive delay to repeat at, so the
  // interval is 0 and one warning is logged per pass. Both passes use id 9, and the second still
  // counts one delivery, so sending anew restarts the count.
  for (const auto ahead : {0s, -3600s}) {
    LocalNotificationService::SetNotification(Action(9, ahead, true));
    EXPECT_EQ(Held(9).RepeatInterval, 0) << ahead.count();
    EXPECT_EQ(Held(9).Deliveries, 1) << "due: shown at once, once";
  }
  EXPECT_EQ(log.Count("has no repeat interval"), 2);
}

TEST_F(LocalNotifications, TheTappedIntentCountsOnlyWhenConfiguredAndItsRepeatFromTheSecondQuestion) {
  struct Case {
    std::optional<TappedNotification> tapped;
    std::string expected;
  };
  const std::vector<Case> cases{
      {TappedNotification{"FourDays_Notification", 100}, "FourDays_Notification"},
      {TappedNotification{"OneWeek_Notification", 100}, "OneWeek_Notification"},  // disabled, still listed
      {TappedNotification{"fourdays_notification", 100}, "NoIntent"},
      {TappedNotification{"Promo_Notification", 100}, "NoIntent"},
      {TappedNotification{"", 100}, "NoIntent"},
      {std::nullopt, "NoIntent"},
  };
  // The comparison is exact, so another letter case is no match, and it runs over disabled entries
  // too.
  for (const Case& c : cases) {
    LocalNotificationPackage::SetTapped(c.tapped);
    EXPECT_EQ(LocalNotificationService::GetLastLocalNotificationIntent(), c.expected) << (c.tapped ? c.tapped->IntentData : "none");
  }
  config->LapsedUserNotifications.push_back({4, true, "t", "m", false, 5, ""});
  LocalNotificationPackage::SetTapped(TappedNotification{"", 100});
  EXPECT_EQ(LocalNotificationService::GetLastLocalNotificationIntent(), "NoIntent") << "an empty intent never matches";

  // The first question about a tap answers false and marks it as seen, so the second answers true.
  // The later tap has the same intent and differs only in its number, 600 instead of 500, and that
  // alone makes it new.
  LocalNotificationPackage::SetTapped(TappedNotification{"FourDays_Notification", 500});
  EXPECT_FALSE(LocalNotificationService::IsLastNotificationRepeat());
  EXPECT_TRUE(LocalNotificationService::IsLastNotificationRepeat());
  LocalNotificationPackage::SetTapped(TappedNotification{"FourDays_Notification", 600});
  EXPECT_FALSE(LocalNotificationService::IsLastNotificationRepeat()) << "another tap";
}

TEST_F(LocalNotifications, ATapTheFileCannotDescribeIsLoggedAndReadsAsNone) {
  LocalNotificationService::SetNotification(Action(1, 1h, false));  // the file exists
  auto text = engine::ReadWholeFile(LocalNotificationPackage::FilePath()).value();
  // Goes in before the file's last closing brace, with a leading comma to follow the fields
  // already there. The text stays well-formed JSON; only the number where the intent's string
  // belongs makes the tap unreadable.
  text.insert(text.rfind('}'), R"(, "Tapped": {"IntentData": 5})");
  ASSERT_TRUE(engine::WriteFileAtomically(LocalNotificationPackage::FilePath(), text));
  engine::LogCapture log;
  EXPECT_EQ(LocalNotificationService::GetLastLocalNotificationIntent(), "NoIntent");
  EXPECT_FALSE(LocalNotificationService::IsLastNotificationRepeat());
  EXPECT_TRUE(log.Contains("Error on Android GetLastNotificationIntent: "));
  EXPECT_TRUE(log.Contains("Error on Android CheckIfLastNotificcationIsRepeat: "));

  // This time the text isn't JSON at all. Reading gives an empty list, and the next notification
  // is written to a new file that no longer holds id 1.
  ASSERT_TRUE(engine::WriteFileAtomically(LocalNotificationPackage::FilePath(), "{broken"));
  EXPECT_TRUE(LocalNotificationService::ScheduledNotifications().empty());
  LocalNotificationService::SetNotification(Action(2, 1h, false));
  EXPECT_EQ(LocalNotificationService::ScheduledNotifications().size(), 1u) << "a broken file starts anew";
}

TEST_F(LocalNotifications, TheReturnUserSkinIsReportedWithTheLongestDelayReached) {
  struct Case {
    std::int64_t secondsAway;
    std::optional<TappedNotification> tapped;
    std::vector<std::pair<std::string, std::string>> expected;
  };
  const std::vector<Case> cases{
      {24 * 3600 - 1, std::nullopt, {}},
      {24 * 3600, std::nullopt, {{"player.crow", "OneDay"}}},
      {96 * 3600, std::nullopt, {{"player.crow", "FourDays"}}},
      {96 * 3600, TappedNotification{"FourDays_Notification", 1}, {{"player.crow", "FourDays_Notification"}}},
      {200 * 3600, std::nullopt, {{"player.crow", "OneWeek"}}},
  };
  // An absence counts from the exact second: 86399 reports nothing, 86400 reports OneDay. At 200
  // hours all three delays are reached and the longest, 168, wins though its entry is disabled.
  // Without a tap the method lacks the intent's ending; a tapped configured intent is reported
  // whole.
  for (const Case& c : cases) {
    probe.reported.clear();
    LocalNotificationPackage::SetTapped(c.tapped);
    LocalNotificationService::LogReturnUserSkinUnlock("player.crow", c.secondsAway);
    EXPECT_EQ(probe.reported, c.expected) << c.secondsAway;
  }
}

TEST_F(LocalNotifications, EntriesWithoutADelayAreLeftOutAndARepeatedIdKeepsTheLaterEntry) {
  // Replaces the entries after the holder was given the configuration; the service must read them
  // as they are now.
  config->LapsedUserNotifications = {
      {1, true, "t", "m", false, 0, "Zero_Notification"},
      {2, true, "t", "m", false, -4, "Negative_Notification"},
      {3, true, "first", "m", false, 10, "A_Notification"},
      {3, true, "second", "m", false, 20, "B_Notification"},
  };
  engine::LogCapture log;
  const auto kept = LocalNotificationService::LapsedUserNotifications();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].Title, "second");
  EXPECT_EQ(log.Count("is none; the entry is left out"), 2);
  EXPECT_EQ(log.Count("listed twice"), 1);
  // A zero delay would otherwise qualify for any absence.
  LocalNotificationService::LogReturnUserSkinUnlock("player.crow", 5);
  // Five seconds is far short of the 20 hours of the one entry kept.
  EXPECT_TRUE(probe.reported.empty());
}

TEST_F(LocalNotifications, TheQuietHandlersScheduleNothingAndNameNoIntent) {
  engine::LogCapture log;
  // The editor handler's log lines are looked for below, so logging is switched on first.
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  LocalNotificationService::SetHandler(std::make_shared<yolkrise::EditorLocalNotificationHandler>());
  LocalNotificationService::SetNotification(Action(5, 1h, false));
  LocalNotificationService::CancelNotification(5);
  EXPECT_EQ(LocalNotificationService::GetLastLocalNotificationIntent(), "NoIntent");
  EXPECT_FALSE(LocalNotificationService::IsLastNotificationRepeat());
  EXPECT_TRUE(log.Contains("EditorLocalNotificationHandler: Set Notification 5"));
  EXPECT_TRUE(log.Contains("EditorLocalNotificationHandler: Cancel Notification 5"));
  LocalNotificationService::SetHandler(std::make_shared<yolkrise::NullLocalNotificationHandler>());
  LocalNotificationService::SetNotification(Action(6, 1h, false));
  EXPECT_EQ(LocalNotificationService::GetLastLocalNotificationIntent(), "NoIntent");
  // Checked after both handlers have been used, so neither may have written to the package.
  EXPECT_TRUE(LocalNotificationPackage::All().empty());
  // The other tests set no handler and expect the phone's behaviour, so the quiet one must not
  // stay behind.
  LocalNotificationService::SetHandler(nullptr);
}

}  // namespace
