// The notification package's schedule file: an earlier version's list is read on, odd
// entries keep their defaults, a broken file starts anew, and a one-off notification is shown
// once when its time has come by the wall clock.
#include "engine/notifications/local_notification_package.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/time/wall_clock.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using engine::notifications::LocalNotificationPackage;
using engine::notifications::NotificationStatus;

TEST(LocalNotificationPackage, ReadsTheEarlierListAndShowsAOneOffOnceWhenDue) {
  yolkrise::testing::PersistentSandbox sandbox;
  engine::WallClock::SetOverride(std::chrono::system_clock::time_point(std::chrono::seconds(1000)));
  ASSERT_TRUE(engine::WriteFileAtomically(LocalNotificationPackage::FilePath(), R"([
    {"Id": 4, "Title": "Back", "Message": "Come back", "FireTime": 1500, "Repeating": false, "Intent": "A_Notification"},
    {"Id": "five", "Title": 3, "FireTime": "soon"},
    7
  ])"));
  auto held = LocalNotificationPackage::All();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0].Text, "Come back");
  EXPECT_EQ(held[0].IntentData, "A_Notification");
  EXPECT_EQ(held[0].Status, NotificationStatus::Scheduled);
  EXPECT_EQ(held[1].Id, 0);
  EXPECT_EQ(held[1].Title, "");
  EXPECT_EQ(LocalNotificationPackage::Status(99), NotificationStatus::Unknown);

  engine::WallClock::SetOverride(std::chrono::system_clock::time_point(std::chrono::seconds(2000)));
  EXPECT_EQ(LocalNotificationPackage::Status(4), NotificationStatus::Delivered);
  EXPECT_EQ(LocalNotificationPackage::All()[0].Deliveries, 1) << "shown once, however often asked";

  engine::LogCapture log;
  ASSERT_TRUE(engine::WriteFileAtomically(LocalNotificationPackage::FilePath(), "[{\"Id\": 1,"));
  EXPECT_TRUE(LocalNotificationPackage::All().empty());
  EXPECT_TRUE(log.Contains("could not be read"));
  engine::WallClock::SetOverride(std::nullopt);
}

}  // namespace
