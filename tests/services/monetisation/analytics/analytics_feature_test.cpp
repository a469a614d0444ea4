/*
 * Sends events through an AnalyticsFeature into networks that record them, and checks who receives
 * what. The fixture registers five networks in a fixed order and then initialises the feature, so
 * the tests can address a network by its index. Delivery depends on three things: the mask of the
 * call, the logging switch of a network, and whether the network was enabled at initialisation.
 * The assertions read the recorded vectors straight after each call, without stepping any frames.
 */
#include "services/monetisation/analytics/analytics_feature.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/recorded_analytics.hpp"

namespace {

using vantrel::analytics::AnalyticsEvent;
using vantrel::analytics::AnalyticsFeature;
using vantrel::analytics::AnalyticsNetwork;
using Type = vantrel::analytics::AnalyticsNetworkType;

// A network that keeps what it receives, and scribbles on its own copy.
class KeptNetwork final : public AnalyticsNetwork {
 public:
  KeptNetwork(std::string name, Type type, bool enabled = true)
      : AnalyticsNetwork(std::move(name), type), m_enabled(enabled) {}
  bool IsEnabled() const override { return m_enabled; }
  void Init() override { ++inits; }
  void SetCustomDimension(std::int32_t dimension, std::string_view value) override {
    dimensions.push_back(std::to_string(dimension) + "=" + std::string(value));
  }

  std::vector<std::string> names;
  std::vector<double> customerValues;
  std::vector<std::string> dimensions;
  int inits = 0;

 protected:
  // Both vectors grow together, so equal indexes belong to the same event.
  void LogEventToNetwork(AnalyticsEvent& event, double customerValue) override {
    names.push_back(event.Name);
    customerValues.push_back(customerValue);
    // The key is written through the reference, so it would show up in the caller's event if the
    // feature passed that one on.
    event.EventData.Set("network_stamp", Name);
  }

 private:
  bool m_enabled;
};

class AnalyticsFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [name, type] : {std::pair{"VrSessionLog", Type::VrSessionLog}, {"Localytics", Type::Localytics},
                              {"Tenjin", Type::Tenjin}, {"Firebase", Type::Firebase}, {"Facebook", Type::Facebook}}) {
      networks.push_back(std::make_shared<KeptNetwork>(name, type));
      // Both lists share one object: the feature delivers to it and the test reads its records.
      feature.Networks.push_back(networks.back());
    }
    yolkrise::testing::IdleFeatureContext context;
    // The networks have to be in the list by now, as initialisation looks at whether each is
    // enabled.
    feature.Init(context);
  }

  // Walks the networks in the order of registration, so the result can be compared as a list. A
  // network that received the name twice appears twice.
  std::vector<std::string> Receivers(const std::string& name) const {
    std::vector<std::string> receivers;
    for (const auto& n : networks)
      for (const auto& received : n->names)
        if (received == name) receivers.push_back(n->Name);
    return receivers;
  }

  AnalyticsFeature feature;
  std::vector<std::shared_ptr<KeptNetwork>> networks;
};

TEST_F(AnalyticsFeatureTest, AnEventReachesEveryNetworkOfItsMaskWithItsOwnCopy) {
  AnalyticsEvent event("Game_Start", "Gameplay");
  event.EventData.Set("level_id", std::int32_t{2});
  event.CustomerValueIncrease = 5;
  feature.LogEvent(event, Type::NoTenjinAndFacebook);
  EXPECT_EQ(Receivers("Game_Start"), (std::vector<std::string>{"VrSessionLog", "Localytics", "Firebase"}));
  EXPECT_FALSE(event.EventData.Contains("network_stamp"));  // the caller's attributes are untouched
  EXPECT_EQ(networks[0]->customerValues, (std::vector<double>{5.0}));
  // A null event is ignored: the first network still holds only the one name from the call before.
  feature.LogEvent(nullptr, Type::All);
  EXPECT_EQ(networks[0]->names.size(), 1u);
}

TEST_F(AnalyticsFeatureTest, TheLaunchPassesAMutedNetworkWhichHoldsBackEverythingElse) {
  // Muting is weaker than being disabled at initialisation: App_Launch still arrives, App_Exit
  // does not. Index 3, which is not muted, receives both.
  feature.SetLoggingEnabled(Type::Localytics, false);
  feature.LogEvent(AnalyticsEvent("App_Launch", "Heartbeat"), Type::All);
  feature.LogEvent(AnalyticsEvent("App_Exit", "Heartbeat"), Type::All);
  EXPECT_EQ(networks[1]->names, (std::vector<std::string>{"App_Launch"}));
  EXPECT_EQ(networks[3]->names, (std::vector<std::string>{"App_Launch", "App_Exit"}));
}

TEST_F(AnalyticsFeatureTest, ANetworkDisabledAtInitialisationGetsNothingAndDimensionsReachAllOthers) {
  AnalyticsFeature other;
  auto off = std::make_shared<KeptNetwork>("Tenjin", Type::Tenjin, false);
  auto on = std::make_shared<KeptNetwork>("Firebase", Type::Firebase);
  // This feature is separate from the fixture's, so its only networks are these two.
  other.Networks = {off, on};
  yolkrise::testing::IdleFeatureContext context;
  other.Init(context);
  other.LogEvent(AnalyticsEvent("Game_Start", "Gameplay"), Type::All);
  other.SetCustomDimension(6, "unknown");
  EXPECT_EQ(off->inits, 0);
  EXPECT_TRUE(off->names.empty());
  EXPECT_TRUE(off->dimensions.empty());
  EXPECT_EQ(on->dimensions, (std::vector<std::string>{"6=unknown"}));
}

}  // namespace
