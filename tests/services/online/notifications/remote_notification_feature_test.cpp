// The remote-notification feature: starting it starts nothing; registering switches the
// native in-app display on (twice when asked twice), unregistering off, at the end of the
// frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/features/global_context.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/native_features.hpp"
#include "services/online/notifications/remote_notification_feature.hpp"
#include "tests/support/routine_host.hpp"

namespace {

using RemoteCalls = std::vector<engine::NativeFeatures::Call>;

TEST(RemoteNotificationFeature, RegisteringSwitchesTheInAppDisplayAtTheEndOfTheFrame) {
  engine::World world;
  auto& context = world.CreateGameObject("Context").AddComponent<yolkrise::testing::RoutineHost>();
  // The world owns this component and the global context only points at it, so the pointer is
  // cleared on the last line, before the world goes.
  vantrel::features::GlobalContext::Set(&context);
  world.Step(1.0 / 60);

  vantrel::RemoteNotificationFeature feature;
  EXPECT_TRUE(feature.IsEnabled());
  EXPECT_EQ(feature.Init(context), &feature);
  EXPECT_TRUE(feature.IsInitialized());
  // A whole frame passes before the check, so work put off to the frame's end would show up in it.
  world.Step(1.0 / 60);
  EXPECT_TRUE(engine::NativeFeatures::Calls().empty()) << "starting it switches nothing";

  feature.RegisterForRemoteNotification();
  feature.RegisterForRemoteNotification();
  feature.UnregisterRemoteNotificaton();
  world.Step(1.0 / 60);
  // Three requests within one frame give three calls in the order of asking: the second
  // registering is not merged with the first, and the unregistering does not cancel them.
  EXPECT_EQ(engine::NativeFeatures::Calls(), (RemoteCalls{{"enableFeature", "in_app_notification"},
                                                          {"enableFeature", "in_app_notification"},
                                                          {"disableFeature", "in_app_notification"}}));
  vantrel::features::GlobalContext::Set(nullptr);
}

}  // namespace
