// Live-event analytics through the real start scene: the event's record made when it is ready,
// the first event game reported as the event's start, a finished mission and the last one as
// their steps, and nothing before an event is ready.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/persistence/save_file_accessor.hpp"
#include "core/save/save_file.hpp"
#include "engine/analytics/analytics_event_recorder.hpp"
#include "gameplay/facades/live_event_ready_message.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "services/monetisation/analytics/live_event_analytics_manager_component.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::LiveEventAnalyticsManagerComponent;

struct LiveEvent : yolkrise::ILiveEventManager {
  bool IsActive() const override { return true; }
  std::optional<std::int32_t> CurrentEventID() const override { return 7; }
  std::optional<std::string> CurrentEventLoggingID() const override { return "E"; }
};

// The "Live_Ops_Step" events Firebase received, as (step, details, total games); its SDK takes
// every parameter as text.
struct Step {
  std::string step, details;
  int games;
  bool operator==(const Step&) const = default;
};
std::vector<Step> Steps() {
  std::vector<Step> steps;
  for (const auto& line : engine::AnalyticsEventRecorder::Shared().Lines())
    if (line.value("name", "") == "Live_Ops_Step" && line.value("network", "") == "Firebase") {
      const auto& data = line["data"];
      steps.push_back({data.value("current_step", ""), data.value("details", ""), std::stoi(data.value("total_event_games", "-1"))});
    }
  return steps;
}

TEST(LiveEventAnalytics, TheEventsStartItsStepsAndItsEndAreReportedOnceEach) {
  engine::AnalyticsEventRecorder::Shared().Reset();
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  LiveEventAnalyticsManagerComponent* analytics = LiveEventAnalyticsManagerComponent::Instance();
  ASSERT_NE(analytics, nullptr);
  analytics->OnLiveEventGameStarted();  // no event ready yet
  EXPECT_TRUE(Steps().empty());
  EXPECT_TRUE(game.log.Contains("before its event was ready"));

  LiveEvent event;
  yolkrise::LiveEventService::Register(&event);
  yolkrise::LiveEventReadyMessage::NotifyObservers();
  game.Step();
  ASSERT_NE(analytics->AnalyticsData(), nullptr);
  EXPECT_EQ(analytics->AnalyticsData()->Identifier, "7");
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentSaveFile()->LiveEventAnalyticsData.size(), 1u);

  analytics->OnLiveEventGameStarted();
  ++analytics->AnalyticsData()->GamesPlayed;  // the mission service counts the game after the call
  analytics->OnLiveEventGameStarted();
  yolkrise::LiveEventMission eggs;
  eggs.Identifier = "3";
  eggs.MissionType = 1;
  eggs.RequiredProgress = 50;
  eggs.RewardType = 1;
  eggs.RewardValue = "100";
  analytics->OnMissionFinished(eggs);
  analytics->OnAllMissionFinished();
  EXPECT_EQ(Steps(), (std::vector<Step>{{"Event_Start", "E_Step0", 0},
                                        {"Step3_Complete", "E_50LayEggs_Coin100", 1},
                                        {"All_Steps_Complete", "E_StepFinal", 1}}));

  yolkrise::LiveEventReadyMessage::NotifyObservers();  // ready again: the record is found, not made twice
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentSaveFile()->LiveEventAnalyticsData.size(), 1u);
  EXPECT_EQ(yolkrise::SaveFileAccessor::LastEventPlayedID(), "7") << "an event with games is the last played";
  yolkrise::LiveEventService::Register(nullptr);
}

}  // namespace
