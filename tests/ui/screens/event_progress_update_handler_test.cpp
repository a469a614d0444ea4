// The heads-up display's key counter over the live event's active mission, as gameplay moves
// it: the counter follows the mission, freezes once the requirement is met, and stays blank
// without a mission to count toward.
#include <gtest/gtest.h>

#include <optional>

#include "core/facades/live_event_mission_service.hpp"
#include "engine/loop/world.hpp"
#include "engine/ui/text.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "tests/support/set_field.hpp"
#include "ui/components/plain_text_component.hpp"
#include "ui/screens/gameplay/event_progress_update_handler.hpp"

namespace {

// The mission the counter reads: collecting keys, three needed.
struct CounterMissions : yolkrise::ILiveEventMissions {
  // Empty means that no mission is active.
  std::optional<yolkrise::LiveEventMission> mission;
  void OnPlayerLayEgg() override {}
  void OnPlayerPerfectLanding() override {}
  // Returns a copy, so new progress reaches the counter only if it asks again.
  std::optional<yolkrise::LiveEventMission> CurrentActiveMission() const override { return mission; }
};

struct CounterHud {
  engine::World world;
  // Built from world in its initialiser, so world has to be declared first.
  engine::GameObject& object = world.CreateGameObject("RescueKeys");
  yolkrise::PlainTextComponent* text = nullptr;
  yolkrise::EventProgressUpdateHandler* counter = nullptr;
  CounterHud() {
    // Kept inactive while it is put together, so the counter does not start before its text is
    // set. The tests switch it on once the mission and game type are in place.
    object.SetActive(false);
    object.AddComponent<engine::ui::Text>();
    text = &object.AddComponent<yolkrise::PlainTextComponent>();
    // Keeps a localised text from being put over the one the tests read.
    text->SetLocaliseOnStart(false);
    counter = &object.AddComponent<yolkrise::EventProgressUpdateHandler>();
    yolkrise::testing::SetField(*counter, "RescueKeysText", engine::Ref<yolkrise::BaseTextComponent>(text));
  }
};

TEST(EventProgressUpdateHandler, TheKeyCounterFollowsTheMissionAndFreezesOnceItsRequirementIsMet) {
  CounterMissions missions;
  yolkrise::LiveEventMission keys;
  keys.MissionType = yolkrise::LiveEventMission::CollectBuddyRescueKey;
  keys.RequiredProgress = 3;
  missions.mission = keys;
  yolkrise::LiveEventMissionService::Register(&missions);
  // Static like the mission service, so each test sets the type it needs before the counter
  // starts.
  yolkrise::GameStateUtility::Type = yolkrise::GameType::LiveEventChallenge;
  CounterHud hud;
  hud.object.SetActive(true);
  hud.world.Step(1.0 / 60);
  EXPECT_EQ(hud.text->Text(), "0/3");
  struct Step {
    int collected;
    const char* shown;
    bool done;
  };
  // At 3 of 3 the counter is done. A fourth key still shows "3/3", because the counter no longer
  // follows the mission.
  for (const Step step : {Step{1, "1/3", false}, Step{3, "3/3", true}, Step{4, "3/3", true}}) {
    missions.mission->CurrentProgress = step.collected;
    hud.world.Step(1.0 / 60);
    EXPECT_EQ(hud.text->Text(), step.shown) << step.collected;
    EXPECT_EQ(hud.counter->IsDone(), step.done) << step.collected;
  }
  // The service holds the address of a local object, so it is cleared before that object goes.
  yolkrise::LiveEventMissionService::Register(nullptr);
}

TEST(EventProgressUpdateHandler, WithoutAnActiveMissionOrOutsideAChallengeNothingIsCounted) {
  CounterMissions missions;
  yolkrise::LiveEventMissionService::Register(&missions);
  // The first pass has the right game type but no mission; the second is outside a challenge.
  for (const yolkrise::GameType type : {yolkrise::GameType::LiveEventChallenge, yolkrise::GameType::Normal}) {
    yolkrise::GameStateUtility::Type = type;
    CounterHud hud;
    // A marker that no count could produce: if it is still there after two frames, the counter has
    // written nothing, not even "0/0".
    hud.text->SetText("-");
    hud.object.SetActive(true);
    hud.world.Step(1.0 / 60);
    hud.world.Step(1.0 / 60);
    EXPECT_EQ(hud.counter->Source(), nullptr) << static_cast<int>(type);
    EXPECT_EQ(hud.text->Text(), "-") << static_cast<int>(type);
  }
  yolkrise::LiveEventMissionService::Register(nullptr);
}

}  // namespace
