/*
 * Runs the analytics feature against five recording networks and checks which of them receive each
 * call and in what state. The fixture puts the networks into a feature, and its Init hands them to
 * the one dispatcher that the manager's static calls use as well. Calls then land as text lines in
 * each network's journal, and the tests look them up by exact wording. The dispatcher is shared
 * state: a later Init replaces its networks, and a feature that goes away empties it. The
 * recording networks can also throw, and they alter what they are given, which shows that one
 * network cannot disturb another.
 */
#include "services/monetisation/analytics/analytics_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "services/monetisation/analytics/analytics_feature.hpp"
#include "tests/support/recorded_analytics.hpp"

namespace {

using vantrel::analytics::AnalyticsEvent;
using vantrel::analytics::AnalyticsFeature;
using vantrel::analytics::AnalyticsManager;
using vantrel::analytics::AnalyticsNetwork;
using vantrel::analytics::IAPTransactionInfo;
using ManagerTestType = vantrel::analytics::AnalyticsNetworkType;

// A network that writes down every call it gets, in one list, and can be told to throw
// from any of them or to scribble on its copy of an event.
class JournalNetwork final : public AnalyticsNetwork {
 public:
  JournalNetwork(std::string name, ManagerTestType type) : AnalyticsNetwork(std::move(name), type) {}

  void SetCustomDimension(std::int32_t dimension, std::string_view value) override {
    Note("dimension " + std::to_string(dimension) + "=" + std::string(value));
  }
  void SetPrivacyOptedOut(bool optedOut) override { Note(std::string("opted_out ") + (optedOut ? "1" : "0")); }
  void PauseDataUploading(bool paused) override { Note(std::string("paused ") + (paused ? "1" : "0")); }
  void OnDeferredAppLinkFetched(std::string_view url) override { Note("link " + std::string(url)); }

  std::vector<std::string> calls;
  // What each event carried on arrival, one entry per event. "stamped" would mean that another
  // network's changes had come through.
  std::vector<std::string> eventParameters;
  bool throwing = false;
  // Takes precedence over the other switch when both are set.
  bool throwingUnknown = false;

 protected:
  // Records first and then alters the parameters and the name, so the journal shows the event as
  // it arrived. The changes are there to be noticed: if networks shared one event, the next would
  // record "stamped" and a rewritten name.
  void LogEventToNetwork(AnalyticsEvent& event, double customerValue) override {
    eventParameters.push_back(event.EventData.Contains("network_stamp") ? "stamped"
                              : event.EventData.Contains("level_id")    ? "level_id"
                                                                        : "-");
    event.EventData.Set("network_stamp", Name);
    const std::string received = event.Name;
    event.Name = "rewritten_by_" + Name;
    // An event sent with a customer value of 5 reads "event Game_Start 5.000000 copy 0": the value
    // arrives as the argument, with six decimals from to_string, while the copy's own field has
    // been set to 0.
    Note("event " + received + " " + std::to_string(customerValue) + " copy " +
         std::to_string(event.CustomerValueIncrease));
  }
  // The product is noted before it is overwritten, so a network given the same object afterwards
  // would write "transaction changed".
  void LogTransactionToNetwork(IAPTransactionInfo& transaction) override {
    Note("transaction " + transaction.ProductID);
    transaction.ProductID = "changed";
  }

 private:
  // The call is stored before anything is thrown, so a failing network still counts among the
  // callers. The thrown 7 does not derive from std::exception, so a handler for that type alone
  // would let it through.
  void Note(std::string call) {
    calls.push_back(std::move(call));
    if (throwingUnknown) throw 7;
    if (throwing) throw std::runtime_error("sdk not ready");
  }
};

class AnalyticsDispatcherTest : public ::testing::Test {
 protected:
  // Builds the five networks and keeps a second pointer to each, so the tests can read the
  // journals after the feature has taken them. The list must be filled before Init, which passes
  // it on to the dispatcher.
  void SetUp() override {
    for (auto [name, type] :
         {std::pair{"VrSessionLog", ManagerTestType::VrSessionLog}, {"Localytics", ManagerTestType::Localytics},
          {"Tenjin", ManagerTestType::Tenjin}, {"Firebase", ManagerTestType::Firebase},
          {"Facebook", ManagerTestType::Facebook}}) {
      networks.push_back(std::make_shared<JournalNetwork>(name, type));
      feature.Networks.push_back(networks.back());
    }
    yolkrise::testing::IdleFeatureContext context;
    feature.Init(context);
  }

  // Names come in the order of the networks, not of the calls, and a network that made the same
  // call twice appears twice. Comparing the whole list therefore catches double deliveries too.
  std::vector<std::string> CallersOf(const std::string& call) const {
    std::vector<std::string> names;
    for (const auto& network : networks)
      for (const auto& made : network->calls)
        if (made == call) names.push_back(network->Name);
    return names;
  }

  AnalyticsFeature feature;
  std::vector<std::shared_ptr<JournalNetwork>> networks;
};

TEST_F(AnalyticsDispatcherTest, TheFeatureHandsItsNetworksToTheOneDispatcher) {
  ASSERT_EQ(AnalyticsManager::Dispatcher().Networks().size(), 5u);
  // A call made straight to the manager and one through the feature take the same path.
  AnalyticsManager::LogEvent(nullptr, ManagerTestType::All);
  AnalyticsEvent event("Game_Start", "Gameplay");
  event.CustomerValueIncrease = 5;
  // Two networks through the manager and a third through the feature. The expected list still
  // starts with VrSessionLog, called last, because the lookup goes by network order.
  AnalyticsManager::LogEvent(&event, ManagerTestType::Tenjin | ManagerTestType::Facebook);
  feature.LogEvent(event, ManagerTestType::VrSessionLog);
  EXPECT_EQ(CallersOf("event Game_Start 5.000000 copy 0"),
            (std::vector<std::string>{"VrSessionLog", "Tenjin", "Facebook"}));
}

TEST_F(AnalyticsDispatcherTest, ANetworkThatThrowsIsLoggedByNameAndTheOthersStillReceiveTheCall) {
  // The failing networks stand in second and fourth place, so there are others after each of them
  // that must still be reached.
  networks[1]->throwing = true;    // Localytics
  networks[3]->throwingUnknown = true;  // Firebase, with something that is no exception type
  engine::LogCapture log;
  AnalyticsEvent event("Game_Start", "Gameplay");
  event.EventData.Set("level_id", std::int32_t{2});
  EXPECT_NO_THROW(feature.LogEvent(event, ManagerTestType::All));
  EXPECT_EQ(CallersOf("event Game_Start 0.000000 copy 0"),
            (std::vector<std::string>{"VrSessionLog", "Localytics", "Tenjin", "Firebase", "Facebook"}));
  // Each network saw the caller's parameters, not a copy another network had changed.
  for (const auto& network : networks) EXPECT_EQ(network->eventParameters, (std::vector<std::string>{"level_id"}));
  // The caller's own event must stay untouched as well, even though every network stamped and
  // renamed what it was given.
  EXPECT_FALSE(event.EventData.Contains("network_stamp"));
  EXPECT_EQ(event.Name, "Game_Start");
  EXPECT_TRUE(log.Contains("Analytics network Localytics failed in LogEvent: sdk not ready"));
  EXPECT_TRUE(log.Contains("Analytics network Firebase failed in LogEvent"));

  // The other fan-outs go on past a throwing network too.
  EXPECT_NO_THROW(feature.SetCustomDimension(2, "3"));
  EXPECT_NO_THROW(feature.SetPrivacyOptedOut(true, ManagerTestType::All));
  EXPECT_EQ(CallersOf("dimension 2=3"),
            (std::vector<std::string>{"VrSessionLog", "Localytics", "Tenjin", "Firebase", "Facebook"}));
  EXPECT_EQ(CallersOf("opted_out 1").size(), 5u);
  EXPECT_TRUE(log.Contains("Analytics network Localytics failed in SetCustomDimension"));
}

TEST_F(AnalyticsDispatcherTest, SwitchesReachOnlyTheNetworksOfTheirMask) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing, and it lets one
    // table hold calls with different arguments.
    void (*call)(AnalyticsFeature&);
    const char* expectedCall;
    std::vector<std::string> receivers;
  };
  const std::vector<Case> cases = {
      {"consent withdrawn",
       [](AnalyticsFeature& f) { f.SetPrivacyOptedOut(true, ManagerTestType::Localytics); }, "opted_out 1",
       {"Localytics"}},
      {"uploads resumed", [](AnalyticsFeature& f) { f.PauseDataUploading(false, ManagerTestType::Localytics); },
       "paused 0", {"Localytics"}},
      {"deferred link", [](AnalyticsFeature& f) { f.OnDeferredAppLinkFetched("yr://x", ManagerTestType::Tenjin); },
       "link yr://x", {"Tenjin"}},
      {"sum of bits 20", [](AnalyticsFeature& f) { f.PauseDataUploading(true, static_cast<ManagerTestType>(20)); },
       "paused 1", {"Tenjin", "Facebook"}},
      {"dimension ignores the mask", [](AnalyticsFeature& f) { f.SetCustomDimension(6, "partner_x"); },
       "dimension 6=partner_x", {"VrSessionLog", "Localytics", "Tenjin", "Firebase", "Facebook"}},
  };
  // The journals are not cleared between cases, so each case needs a call text of its own. That is
  // why one pauses uploads and another resumes them. The mask 20 is 4 + 16 and selects two
  // networks at once.
  for (const auto& c : cases) {
    c.call(feature);
    EXPECT_EQ(CallersOf(c.expectedCall), c.receivers) << c.what;
  }
  // The mask covers every network but VrSessionLog, so that one alone keeps its logging.
  feature.SetLoggingEnabled(ManagerTestType::NoVrLogs, false);
  for (const auto& network : networks)
    EXPECT_EQ(network->IsLoggingEnabled, network->type == ManagerTestType::VrSessionLog) << network->Name;
}

TEST_F(AnalyticsDispatcherTest, ATransactionReachesEveryNetworkAsItsOwnCopy) {
  // A null transaction is ignored and leaves nothing in the journals.
  AnalyticsManager::LogIAPTransaction(nullptr);
  IAPTransactionInfo transaction{"coins_100", "EUR", 1, 0.99, "t-1", "receipt", "signature"};
  AnalyticsManager::LogIAPTransaction(&transaction);
  EXPECT_EQ(CallersOf("transaction coins_100").size(), 5u);
  EXPECT_EQ(transaction.ProductID, "coins_100");
}

// Follows the dispatcher through three stages: a feature without Init, a second feature taking
// over, and that feature going away.
TEST_F(AnalyticsDispatcherTest, AFeatureBeforeItsInitAndAfterItGoesLeavesTheNetworksAlone) {
  AnalyticsFeature idle;
  // The dispatcher does hold the fixture's five networks at this point, yet a feature that was
  // never initialised passes nothing on to them.
  idle.LogEvent(AnalyticsEvent("Game_Start", "Gameplay"), ManagerTestType::All);
  idle.SetCustomDimension(0, "flight");
  for (const auto& network : networks) EXPECT_TRUE(network->calls.empty()) << network->Name;

  {
    AnalyticsFeature replacement;
    auto only = std::make_shared<JournalNetwork>("Firebase", ManagerTestType::Firebase);
    replacement.Networks = {only};
    yolkrise::testing::IdleFeatureContext context;
    // This Init swaps the dispatcher's networks for the single new one. The older feature's next
    // call therefore lands there and not with its own five.
    replacement.Init(context);
    feature.LogEvent(AnalyticsEvent("Game_End", "Gameplay"), ManagerTestType::All);
    EXPECT_EQ(only->calls, (std::vector<std::string>{"event Game_End 0.000000 copy 0"}));
  }
  // The end of the block destroyed the replacement, which empties the dispatcher; the five earlier
  // networks do not come back.
  EXPECT_TRUE(AnalyticsManager::Dispatcher().Networks().empty());
  for (const auto& network : networks) EXPECT_TRUE(network->calls.empty()) << network->Name;
}

}  // namespace
