// The application and device identity: the set-up's values, the identity plug-in asked once
// per run and again after a failure, and the desktop answering as an Android device.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/facades/app_info.hpp"
#include "core/facades/device_info.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/android_bridge.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using vantrel::AppInfo;
using yolkrise::DeviceIdentity;
using yolkrise::DeviceInfo;
using yolkrise::DeviceType;

// The version and its code come from the call, while the application name is not passed in. The
// identifier must be 32 characters long and equal to the desktop's own.
TEST(AppInfoSetUp, RecordsNameVersionCodeAndTheDevicesIdentifier) {
  // The sandbox comes first because the set-up reads and keeps the identifier in persistent
  // storage.
  yolkrise::testing::PersistentSandbox sandbox;
  AppInfo::AutoSetup("2.4", 204);
  EXPECT_EQ(AppInfo::AppName(), "com.vantrel.yolkriseandroid");
  EXPECT_EQ(AppInfo::Version(), "2.4");
  EXPECT_EQ(AppInfo::VersionCode(), 204);
  EXPECT_EQ(AppInfo::Udid().size(), 32u);
  EXPECT_EQ(AppInfo::Udid(), engine::DesktopUniqueIdentifier()) << "kept in the settings store";
}

// The set-up makes call 1, which throws and leaves the identifier empty with a log entry. The next
// request makes call 2 and gets the answer, and the one after it is served from memory, so the
// count stays at 2. A failure must not be kept as an answer.
TEST(AppInfoSetUp, TheIdentityPluginIsAskedOncePerRunAndAgainAfterAFailure) {
  auto identity = std::make_shared<engine::ScriptedAndroidPlugin>();
  int calls = 0;
  identity->On("getUniqueIdentifier", [&](const std::vector<engine::AndroidValue>&) -> engine::AndroidValue {
    if (++calls == 1) throw std::runtime_error("plug-in not ready");
    return std::string("android-id-7");
  });
  engine::AndroidBridge::Install(DeviceIdentity::kIdentityClass, identity);
  // The capture has to exist before the set-up, which is when the failure is logged.
  engine::LogCapture log;
  AppInfo::AutoSetup("1.0", 1);
  EXPECT_EQ(AppInfo::Udid(), "");
  EXPECT_TRUE(log.Contains("the device identifier could not be read"));
  EXPECT_EQ(DeviceIdentity::UniqueIdentifier(), "android-id-7");
  EXPECT_EQ(DeviceIdentity::UniqueIdentifier(), "android-id-7");
  EXPECT_EQ(calls, 2) << "the first answer is kept";
}

TEST(DeviceInfoAnswers, TheDesktopIsAnAndroidDeviceOfItsProfile) {
  engine::DeviceProfile profile;
  profile.model = "Pixel Stand-in";
  profile.sdkInt = 30;
  engine::DeviceProfile::SetOverride(profile);
  EXPECT_EQ(DeviceInfo::GetDeviceType(), DeviceType::Android);
  // Asking again must give the same type as the first call.
  EXPECT_EQ(DeviceInfo::GetDeviceType(), DeviceType::Android);
  EXPECT_EQ(DeviceInfo::GetDeviceName(), "Pixel Stand-in");
  EXPECT_EQ(DeviceInfo::GetDeviceAPILevel(), 30);
}

}  // namespace
