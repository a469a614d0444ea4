// Named native features switched at the end of the frame, in the order asked.
#include <gtest/gtest.h>

#include <vector>

#include "core/features/global_context.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/native_features.hpp"
#include "services/monetisation/analytics/native_feature_toggle.hpp"
#include "tests/support/routine_host.hpp"

namespace {

using Calls = std::vector<engine::NativeFeatures::Call>;
using vantrel::NativeFeatureToggle;

TEST(NativeFeatureToggle, SwitchesInOneFrameReachThePluginAtItsEndInTheOrderAsked) {
  // The context component lives in this world, so the world has to outlast the period in which
  // GlobalContext points at it.
  engine::World world;
  auto& context = world.CreateGameObject("Context").AddComponent<yolkrise::testing::RoutineHost>();
  vantrel::features::GlobalContext::Set(&context);
  world.Step(1.0 / 60);

  NativeFeatureToggle::EnableFeature("in_app_notification");
  NativeFeatureToggle::DisableFeature("in_app_notification");
  // Both switches have been asked for, yet the plug-in's call list is still empty, because they
  // wait for the Step below.
  EXPECT_TRUE(engine::NativeFeatures::Calls().empty()) << "not before the end of the frame";
  world.Step(1.0 / 60);
  EXPECT_EQ(engine::NativeFeatures::Calls(),
            (Calls{{"enableFeature", "in_app_notification"}, {"disableFeature", "in_app_notification"}}));
  // The last switch asked wins over the second argument: true is passed here and false comes back,
  // and for Localytics below it is the other way round.
  EXPECT_FALSE(NativeFeatureToggle::IsFeatureEnabled("in_app_notification", true));
  NativeFeatureToggle::EnableFeature("Localytics");
  world.Step(1.0 / 60);
  EXPECT_TRUE(NativeFeatureToggle::IsFeatureEnabled("Localytics", false));
  // GlobalContext holds a plain pointer into the local world, so it is cleared before that world
  // is destroyed.
  vantrel::features::GlobalContext::Set(nullptr);
}

TEST(NativeFeatureToggle, TheBaseAnswersEveryFeatureAsEnabledAndOnlyLogs) {
  vantrel::NativeFeatureToggleBase base;
  EXPECT_TRUE(base.IsFeatureEnabled("anything", false));
  base.EnableFeature("anything");
  base.DisableFeature("anything");
  EXPECT_TRUE(engine::NativeFeatures::Calls().empty());
}

}  // namespace
