// The quality profile chosen by the device's year class, and the defaults without a manager.
#include <gtest/gtest.h>

#include "core/facades/quality_service.hpp"
#include "core/utility/device_year_class.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/system_info.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/set_field.hpp"
#include "ui/quality/quality_manager_component.hpp"

namespace {

using yolkrise::QualityManagerComponent;
using yolkrise::QualityService;
using Profiles = std::vector<engine::AssetRef<yolkrise::QualityParametersObject>>;

// The shipped profiles, chosen on a device whose hardware the test stands in.
struct QualityWorld {
  explicit QualityWorld(engine::HardwareFigures device) {
    // Set before the manager is created, so it can only ever see the chosen hardware. The override
    // is static, hence the reset in the destructor.
    engine::SystemInfo::SetOverride(device);
    manager = &world.CreateGameObject("Quality").AddComponent<QualityManagerComponent>();
  }
  ~QualityWorld() { engine::SystemInfo::SetOverride(std::nullopt); }
  // Runs the start-up routine to its end (it waits one frame).
  void Initialise(const std::vector<const char*>& profiles) {
    Profiles refs;
    for (const char* path : profiles) refs.emplace_back(path);
    // Replaces the whole list, so Initialise can be called again on the same world with other
    // profiles.
    yolkrise::testing::SetField(*manager, "_QualityParameters", refs);
    manager->StartRoutine(manager->InitialiseComponent());
    world.Step(1.0 / 60.0);
    world.Step(1.0 / 60.0);
  }

  // Declared before the world, so the assets folder stays set until the world has been destroyed.
  yolkrise::testing::ScopedResourcesRoot root{std::filesystem::path(YOLKRISE_SOURCE_DIR) / "assets"};
  engine::World world;
  QualityManagerComponent* manager = nullptr;
};

constexpr engine::HardwareFigures kYear2014{4, 2000, 3000};
constexpr engine::HardwareFigures kYear2012{4, 1500, 1024};

TEST(QualityManager, TheNewestProfileTheDeviceReachesIsChosen) {
  struct Case {
    engine::HardwareFigures device;
    const char* expected;
  };
  // The 2014 device cannot reach the 2016 profile and gets the newer of the two left, 2013 over
  // 2009.
  for (const Case& c : {Case{kYear2014, "Medium"}, Case{{4, 2500, 8192}, "High"}, Case{{1, 800, 512}, "Low"}}) {
    QualityWorld w(c.device);
    // Listed out of year order on purpose of the check: neither the first nor the last entry is
    // right for all three devices, so the years must decide.
    w.Initialise({"Quality/Quality2009", "Quality/Quality2016", "Quality/Quality2013"});
    EXPECT_EQ(w.manager->CurrentQualityParameters().Name, c.expected) << vantrel::runtime::DeviceYearClass::Get();
  }
}

TEST(QualityManager, ADeviceOlderThanEveryProfileGetsTheDefaults) {
  QualityWorld w(kYear2012);
  // The case rests on this year: 2012 is below 2016, the only profile offered.
  ASSERT_EQ(vantrel::runtime::DeviceYearClass::Get(), 2012);
  w.Initialise({"Quality/Quality2016"});
  const auto& chosen = w.manager->CurrentQualityParameters();
  // An empty name marks the defaults, which run at 60 frames per second with both trails on.
  EXPECT_TRUE(chosen.Name.empty());
  EXPECT_EQ(chosen.TargetFps, 60);
  EXPECT_TRUE(QualityService::ShowPlayerTrail());
  EXPECT_TRUE(QualityService::ShowAnimatedCoinTrail());
  // An empty list ends in the same defaults as a list with nothing in reach.
  w.Initialise({});
  EXPECT_TRUE(w.manager->CurrentQualityParameters().Name.empty());
  // The service is static, so it is cleared while the manager still exists.
  QualityService::Register(nullptr);
}

TEST(QualityManager, TheChosenProfileAnswersTheSwitchesAndSetsTheFrameRate) {
  QualityWorld w({1, 800, 512});
  // Only the 2009 profile is in reach for this device, so the answers below are its own and differ
  // from the defaults, such as 30 frames per second instead of 60.
  w.Initialise({"Quality/Quality2016", "Quality/Quality2009"});
  EXPECT_FALSE(QualityService::UseParallaxBackground());
  EXPECT_FALSE(QualityService::AnimateCoinTextUpdate());
  EXPECT_TRUE(QualityService::ShowPlayerStartFlipAnimation());
  QualityService::ApplyTargetFrameRate();
  EXPECT_EQ(w.world.GetTime().TargetFrameRate(), 30);
  QualityService::Register(nullptr);
}

TEST(QualityManager, ProfilesOfTheSameYearKeepTheirListOrder) {
  // Builds profiles in memory, so Select can be tested without a world or asset files.
  auto profile = [](const char* name, int year) {
    auto p = std::make_shared<yolkrise::QualityParametersObject>();
    p->Name = name;
    p->TargetYear = year;
    return std::shared_ptr<const yolkrise::QualityParametersObject>(p);
  };
  // For 2014 all three are in reach. 2013 beats 2009, and of the two 2013 profiles the one listed
  // earlier must win, so any ordering by year has to be stable.
  const auto chosen = QualityManagerComponent::Select({profile("old", 2009), profile("first", 2013), profile("second", 2013)}, 2014);
  EXPECT_EQ(chosen->Name, "first");
}

}  // namespace
