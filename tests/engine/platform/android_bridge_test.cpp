// The desktop's bridge to the Android classes: the closed table of classes, scripted
// plug-ins, the system classes answered from the device profile, and callbacks that come
// from any thread and arrive on the main thread in a later frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/installed_apps.hpp"

namespace {

using engine::AndroidBridge;
using engine::AndroidBridgeError;
using engine::AndroidValue;

// The order of the steps matters, because the same Region call is expected to fail before its
// plug-in is installed and to answer afterwards. A name outside the table fails both ways, even
// when a working plug-in is offered for it.
TEST(AndroidBridge, UnknownClassesMethodsAndMissingPluginsAreBridgeErrors) {
  EXPECT_THROW(AndroidBridge::CallStatic("com.example.Nope", "x"), AndroidBridgeError);
  EXPECT_THROW(AndroidBridge::Install("com.example.Nope", std::make_shared<engine::ScriptedAndroidPlugin>()),
               AndroidBridgeError);
  EXPECT_THROW(AndroidBridge::CallStatic("com.vantrel.engineplugins.utils.Region", "getRegion"), AndroidBridgeError)
      << "a known class without its plug-in";
  auto region = std::make_shared<engine::ScriptedAndroidPlugin>();
  region->On("getRegion", [](const std::vector<AndroidValue>&) -> AndroidValue { return std::string("PT"); });
  // What a handler throws does not reach the caller as it is: this runtime_error has to come out
  // of CallStatic as an AndroidBridgeError, so callers have one type to catch.
  region->On("fails", [](const std::vector<AndroidValue>&) -> AndroidValue { throw std::runtime_error("native crash"); });
  AndroidBridge::Install("com.vantrel.engineplugins.utils.Region", region);
  EXPECT_EQ(AndroidBridge::CallStaticString("com.vantrel.engineplugins.utils.Region", "getRegion"), "PT");
  EXPECT_THROW(AndroidBridge::CallStatic("com.vantrel.engineplugins.utils.Region", "getCountry"), AndroidBridgeError);
  EXPECT_THROW(AndroidBridge::CallStatic("com.vantrel.engineplugins.utils.Region", "fails"), AndroidBridgeError);
  // The plug-in notes a call before it is known to succeed, so getCountry, which has no handler,
  // and the throwing call are both listed. The getRegion call made before the installation is not,
  // which leaves three entries.
  EXPECT_EQ(region->Calls(), (std::vector<std::string>{"getRegion", "getCountry", "fails"}));
}

TEST(AndroidBridge, TheSystemClassesAnswerFromTheDeviceProfile) {
  engine::DeviceProfile profile;
  profile.sdkInt = 28;
  engine::DeviceProfile::SetOverride(profile);
  EXPECT_EQ(AndroidBridge::GetStaticInt("android.os.Build$VERSION", "SDK_INT"), 28);
  // Asked for as an int, this field is an error and not a zero that could pass for a real answer.
  EXPECT_THROW(AndroidBridge::GetStaticInt("android.os.Build$VERSION", "RELEASE"), AndroidBridgeError);
  // The override is shared by the whole process, so it is cleared here, and the 28 gives way to 33
  // again.
  engine::DeviceProfile::SetOverride(std::nullopt);
  EXPECT_EQ(engine::DeviceProfile::Current().sdkInt, 33) << "the shipped profile";
}

TEST(DeviceProfile, ABrokenProfileKeepsTheDefaultsOfWhatItCannotRead) {
  const engine::DeviceProfile broken = engine::DeviceProfile::Parse("{nope");
  EXPECT_EQ(broken.sdkInt, 33);
  // Each field falls back by itself. A text for a number, a number for a text and a negative Dpi
  // leave 33, the default model and 160, while the well-formed Region beside them is still taken.
  const engine::DeviceProfile partial =
      engine::DeviceProfile::Parse(R"({"SDK_INT": "thirty", "Model": 5, "Region": "BR", "Dpi": -1})");
  EXPECT_EQ(partial.sdkInt, 33);
  EXPECT_EQ(partial.model, "Yolkrise Desktop");
  EXPECT_EQ(partial.region, "BR");
  EXPECT_EQ(partial.dpi, 160);
  // The text "no" is not read as a boolean, so the default of true stays; the JSON value false
  // does switch it off.
  EXPECT_TRUE(engine::DeviceProfile::Parse(R"({"NotificationsEnabled": "no"})").notificationsEnabled);
  EXPECT_FALSE(engine::DeviceProfile::Parse(R"({"NotificationsEnabled": false})").notificationsEnabled);
  EXPECT_EQ(engine::DeviceProfile::Parse(R"({"InstalledApps": ["com.a", "com.b"]})").installedApps,
            (std::vector<std::string>{"com.a", "com.b"}));
  // A list with one bad entry is dropped whole: "com.a" is not kept when a 7 stands beside it.
  EXPECT_TRUE(engine::DeviceProfile::Parse(R"({"InstalledApps": ["com.a", 7]})").installedApps.empty());
  EXPECT_TRUE(engine::DeviceProfile::Parse(R"({"InstalledApps": "com.a"})").installedApps.empty());
}

TEST(InstalledApps, OnlyAPackageTheDeviceHasIsInstalledAndStarted) {
  engine::DeviceProfile phone;
  phone.installedApps = {"com.other.game"};
  engine::DeviceProfile::SetOverride(phone);
  EXPECT_TRUE(engine::InstalledApps::IsInstalled("com.other.game"));
  // The whole package name has to match; a leading part of an installed one does not count.
  EXPECT_FALSE(engine::InstalledApps::IsInstalled("com.other"));
  EXPECT_FALSE(engine::InstalledApps::IsInstalled(""));
  EXPECT_FALSE(engine::InstalledApps::Launch("com.missing"));
  EXPECT_TRUE(engine::InstalledApps::Launch("com.other.game"));
  // The refused launch of com.missing left no entry. The list is compared as a whole, so a launch
  // recorded by an earlier test and still kept would fail here.
  EXPECT_EQ(engine::InstalledApps::Launched(), std::vector<std::string>{"com.other.game"});
  engine::DeviceProfile::SetOverride(std::nullopt);
}

TEST(AndroidBridge, CallbacksFromAnyThreadArriveOnTheMainThreadInALaterFrame) {
  engine::World world;
  world.AddSystem<engine::AndroidBridgeSystem>();
  std::vector<std::string> received;
  const auto mainThread = std::this_thread::get_id();
  AndroidBridge::SetReceiver("SocialShareManager", "OnShareComplete", [&](const std::string& text) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    received.push_back(text);
  });
  std::thread plugin([] {
    AndroidBridge::SendMessage("SocialShareManager", "OnShareComplete", "{\"ok\":true}");
    // Nobody has registered for this pair, and the message must vanish without disturbing the step
    // that delivers the other one.
    AndroidBridge::SendMessage("Nobody", "Hears", "dropped");
  });
  // Joining first means both messages have been sent before the list is looked at, so an empty
  // list shows that delivery waits for the step and not that the thread was slow.
  plugin.join();
  EXPECT_TRUE(received.empty()) << "never inside the plug-in's call";
  world.Step(1.0 / 60);
  EXPECT_EQ(received, std::vector<std::string>{"{\"ok\":true}"});
}

}  // namespace
