// Which configured advert providers are made on this device and in this place: the country
// rule, the lowest system level, the pairing of the two configuration halves.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/vibration.hpp"
#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "services/monetisation/ads/ad_provider_factory.hpp"
#include "services/monetisation/ads/ads_manager_component.hpp"
#include "services/monetisation/ads/vantads_provider_config.hpp"
#include "tests/services/monetisation/ads/ad_layer_rig.hpp"
#include "tests/support/shipped_configuration.hpp"

namespace {

using vantrel::ads::VantadsProviderConfig;

// Takes the rig's ordinary rewarded provider and replaces just the two fields that inclusion
// depends on. The default of 0 sets no lower limit on the system level.
VantadsProviderConfig InclusionConfig(const char* countries, int lowest = 0) {
  VantadsProviderConfig c = yolkrise::testing::AdLayerRig::Provider("p", "MoPubRewardedAdProvider", 1, "u");
  c.Countries = countries;
  c.LowestSupportedSystemVersion = lowest;
  return c;
}

// A place is admitted by its own entry or by "all", and a leading minus takes it out again:
// "all,-in" admits us and al but not in. An exclusion alone admits nobody, so "-in" is false
// everywhere. Empty entries, as in ",us,", match nothing, not even an unknown place.
TEST(ProviderInclusion, TheCountryRuleForEachPlace) {
  struct Case {
    const char* countries;
    bool us, in, al, nowhere;
  };
  for (const Case& c : {Case{"all,-in", true, false, true, true}, Case{"us,gb", true, false, false, false},
                        Case{"-in", false, false, false, false}, Case{"", false, false, false, false},
                        Case{"all,all", true, true, true, true}, Case{"-usa", false, false, false, false},
                        Case{"US,IN", false, false, false, false}, Case{",us,", true, false, false, false}}) {
    SCOPED_TRACE(c.countries);
    const VantadsProviderConfig config = InclusionConfig(c.countries);
    // The system level stays at 30 with no lower limit set, so the country list alone decides each
    // answer.
    EXPECT_EQ(config.ShouldInclude("30", "us"), c.us);
    EXPECT_EQ(config.ShouldInclude("30", "in"), c.in);
    EXPECT_EQ(config.ShouldInclude("30", "al"), c.al);
    EXPECT_EQ(config.ShouldInclude("30", ""), c.nowhere);
  }
  // The place is compared in lower case, the entries as written.
  EXPECT_TRUE(InclusionConfig("us").ShouldInclude("30", "US"));
  // The place becomes "in" before it is compared, so the exclusion applies to the upper-case
  // spelling as well.
  EXPECT_FALSE(InclusionConfig("all,-in").ShouldInclude("30", "IN"));
}

// The limit is inclusive: level 30 passes a lowest level of 30 and fails one of 31. The country
// list is "all" throughout, so a refusal can come only from the level.
TEST(ProviderInclusion, ASystemLevelBelowTheLowestSupportedExcludesWhateverTheCountry) {
  struct Case {
    const char* device;
    int lowest;
    bool included;
  };
  for (const Case& c : {Case{"30", 31, false}, Case{"30", 30, true}, Case{"30", 0, true}, Case{"19", 21, false}}) {
    EXPECT_EQ(InclusionConfig("all", c.lowest).ShouldInclude(c.device, "us"), c.included) << c.device << " " << c.lowest;
  }
}

TEST(ProviderInclusion, ASystemVersionThatIsNoNumberPassesAndIsLoggedOnce) {
  engine::LogCapture log;
  // The limit of 99 is what makes these calls telling: if an unreadable version were taken as 0,
  // then 0 < 99 would exclude the provider. Both calls together leave a single log line.
  EXPECT_TRUE(InclusionConfig("all", 99).ShouldInclude("", "us"));
  EXPECT_TRUE(InclusionConfig("all", 99).ShouldInclude("Tiramisu", "us"));
  EXPECT_EQ(log.Count("is no API level"), 1);
}

// Merge joins two halves only when their identifiers match exactly, and otherwise returns an empty
// result. The joined record then goes to the factory to check the system level there.
TEST(ProviderInclusion, HalvesWhoseIdentifiersDifferOnlyInCaseAreNotJoinedAndMakeNoProvider) {
  yolkrise::VantadsProvidersBasicConfig basic;
  basic.identifier = "Rewarded";
  basic.isEnabled = true;
  yolkrise::VantadsProvidersAdvancedConfig advanced;
  advanced.identifier = "rewarded";
  advanced.className = "MoPubRewardedAdProvider";
  // An empty list admits no place, as the country cases show, so the record needs "all" for the
  // level to be what decides below.
  advanced.countries = "all";
  EXPECT_FALSE(VantadsProviderConfig::Merge(basic, advanced));
  advanced.identifier = "Rewarded";
  const auto joined = VantadsProviderConfig::Merge(basic, advanced);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->ClassName, "MoPubRewardedAdProvider");

  // A joined record above the device profile's level makes no provider; at it, one is made.
  yolkrise::testing::AdLayerRig rig;
  const int level = engine::DeviceProfile::Current().sdkInt;
  // The version is pinned to the profile's own level, so one above it must fail and the level
  // itself must pass, whatever that number is.
  engine::SystemVersion::SetOverride(std::to_string(level));
  // Works on a copy, so the joined record is still unchanged for the second case.
  VantadsProviderConfig tooNew = *joined;
  tooNew.LowestSupportedSystemVersion = level + 1;
  EXPECT_EQ(vantrel::ads::AdProviderFactory().CreateAdProvider(tooNew, rig.feature->SdkInitializer()), nullptr);
  VantadsProviderConfig atLevel = *joined;
  atLevel.LowestSupportedSystemVersion = level;
  EXPECT_NE(vantrel::ads::AdProviderFactory().CreateAdProvider(atLevel, rig.feature->SdkInitializer()), nullptr);
}

TEST(ProviderInclusion, ABasicRecordWithoutItsAdvancedHalfIsLeftOutAndNamed) {
  auto config = yolkrise::testing::ShippedConfiguration();
  const auto half = [](const char* id, int priority) {
    yolkrise::VantadsProvidersBasicConfig b;
    b.identifier = id;
    b.priority = priority;
    b.isEnabled = true;
    return b;
  };
  const auto technical = [](const char* id) {
    yolkrise::VantadsProvidersAdvancedConfig a;
    a.identifier = id;
    a.className = "MoPubRewardedAdProvider";
    return a;
  };
  // The advanced halves come in another order, and "Lonely" differs from "lonely" by its capital.
  // The result must keep the order of the basic list, and the record with priority 1 drops out
  // although it has the lowest number.
  config->VantAdsProviderBasic = {half("first", 2), half("lonely", 1), half("second", 2)};
  config->VantAdsProviderAdvanced = {technical("second"), technical("first"), technical("Lonely")};
  vantrel::AppConfigHolder::SetConfig(config);
  engine::LogCapture log;
  const auto joined = yolkrise::AdsManagerComponent::ProviderConfigs();
  // The configuration is global and is taken back before the first ASSERT, since a failing ASSERT
  // returns at once and would leave it set for later tests.
  vantrel::AppConfigHolder::SetConfig(nullptr);
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[0].Identifier, "first");
  EXPECT_EQ(joined[1].Identifier, "second");
  EXPECT_EQ(log.Count("Ad provider \"lonely\" has no advanced configuration; left out"), 1);
}

}  // namespace
