/*
 * Runs a countdown that outlives the game session and checks it against a wall clock the tests
 * move by hand. Typically a test sets the configured lengths, starts a run, adds the component and
 * steps one frame, after which the length applies. From then on frames drive the ticks, while time
 * spent paused or between runs is caught up from the clock. Records are stored under the
 * cooldown's key, so a later run with the same key resumes the countdown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/persistence/saved_record_reader.hpp"
#include "economy/timed/cooldown_button.hpp"
#include "economy/timed/cooldown_component.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/ui/button.hpp"
#include "tests/economy/timed/timed_fixture.hpp"
#include "ui/components/plain_text_component.hpp"

namespace {

using namespace std::chrono_literals;
using yolkrise::CooldownButton;
using yolkrise::CooldownComponent;
using yolkrise::CooldownConfig;
using yolkrise::CooldownData;
using yolkrise::PersistenceService;
using yolkrise::testing::SetField;
using Handler = yolkrise::TimeFeatureResetComponent::TimerEventHandler;

class CooldownTest : public yolkrise::testing::TimedFixture {
 protected:
  // Replaces the whole table, so a key left out of entries has no length.
  void Configure(std::vector<CooldownConfig> entries) { config->CooldownConfig = std::move(entries); }

  /// A cooldown on the local clock, as scene data makes one (its first frame not yet run).
  CooldownComponent& AddCooldown(const std::string& key = "SKIP_LEVEL") {
    return Add<CooldownComponent>("Cooldown", [&](CooldownComponent& c) {
      SetField(c, "_UseLocalTime", true);
      SetField(c, "_Key", key);
    });
  }
  /// Records the timer events, and the remaining time each one saw.
  void Watch(CooldownComponent& cooldown) {
    // Set before the handlers are added, because OnStarted reads the remaining time through this
    // pointer.
    watched = &cooldown;
    cooldown.TimerStarted().Add(Handler::Bind<&CooldownTest::OnStarted>(this));
    cooldown.TimerFinished().Add(Handler::Bind<&CooldownTest::OnFinished>(this));
  }
  // A start with 90000 s left gives "started 90000 01:00:00"; a wait already overrun gives a
  // negative number.
  void OnStarted() { events.push_back("started " + std::to_string(watched->RemainingSeconds()) + " " + watched->GetCooldownTimerSeconds()); }
  void OnFinished() { events.push_back("finished"); }
  /// Seconds of play with the wall clock moving along.
  void Play(int seconds) {
    // Sixty frames make one second, and the clock jumps a whole second before the first of them,
    // so Play(5) is 300 frames and five clock steps.
    for (int i = 0; i < seconds * 60; ++i) {
      if (i % 60 == 0) Advance(1s);
      Step();
    }
  }
  // No frame runs between the two calls, so the component learns of the time away from the clock
  // alone; a negative value sets the clock back.
  void PauseFor(Seconds away) {
    world->SendApplicationPause(true);
    Advance(away);
    world->SendApplicationPause(false);
  }

  CooldownComponent* watched = nullptr;
  std::vector<std::string> events;
};

TEST_F(CooldownTest, ALongCooldownDropsItsDaysAndResumesInTheNextRunWhereTheClockSays) {
  // 90,000 s are 25 hours. The text drops the full day and shows 01:00:00; after 100 s away 89,900
  // s are left, 24:58:20, shown as 00:58:20.
  Configure({{"SKIP_LEVEL", 90'000}});
  StartRun();
  CooldownComponent& cooldown = AddCooldown();
  Step();  // first frame: the configured length applies
  ASSERT_TRUE(cooldown.IsInitialized());
  Watch(cooldown);
  cooldown.StartCooldown();
  EXPECT_EQ(events, std::vector<std::string>{"started 90000 01:00:00"});
  // Gives the started cooldown a frame to be saved before the run is replaced.
  Step();

  Advance(100s);  // the game was closed meanwhile
  StartRun();
  CooldownComponent& next = AddCooldown();
  events.clear();
  // Has to come before the first frame, since the resumed countdown raises its started event
  // there.
  Watch(next);
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"started 89900 00:58:20"});
  EXPECT_TRUE(next.IsCooldownOngoing());
}

TEST_F(CooldownTest, APauseLongerThanTheRestFinishesOneFrameAfterTheRestartAndFreesTheButton) {
  Configure({{"SKIP_LEVEL", 60}});
  StartRun();
  CooldownComponent& cooldown = AddCooldown();
  auto& button = cooldown.GetGameObject().AddComponent<engine::ui::Button>();
  auto& timerText = Add<yolkrise::PlainTextComponent>("Timer", [](yolkrise::PlainTextComponent& t) { t.SetLocaliseOnStart(false); });
  auto& cooldownButton = Add<CooldownButton>("Button", [&](CooldownButton& b) {
    SetField(b, "_CooldownComponent", engine::Ref<CooldownComponent>(cooldown));
    SetField(b, "_Button", engine::Ref<engine::ui::Button>(button));
    SetField(b, "_TimerText", engine::Ref<yolkrise::BaseTextComponent>(&timerText));
  });
  Step();
  EXPECT_FALSE(timerText.GetGameObject().ActiveSelf());  // idle: the timer is hidden
  Watch(cooldown);
  cooldownButton.StartCooldown();
  EXPECT_FALSE(button.Interactable());
  Play(5);
  EXPECT_TRUE(timerText.GetGameObject().ActiveSelf());
  // The last digit stays open: five seconds into a 60 s wait the text shows fifty-odd seconds.
  EXPECT_TRUE(timerText.Text().starts_with("<sprite=3> 00:00:5")) << timerText.Text();

  events.clear();
  PauseFor(600s);
  ASSERT_EQ(events.size(), 1u);
  // The resume takes the 600 s off the 55 or so left and restarts the countdown below zero. The
  // finish comes with the next frame, so the button stays locked until then.
  EXPECT_TRUE(events[0].starts_with("started -")) << events[0];
  EXPECT_FALSE(button.Interactable());
  Step();
  EXPECT_EQ(events.back(), "finished");
  EXPECT_TRUE(button.Interactable());
  EXPECT_FALSE(cooldownButton.IsTimerRunning());
}

TEST_F(CooldownTest, ACooldownStartedAnHourAfterTheLastOneEndedLosesOnlyThePause) {
  Configure({{"SKIP_LEVEL", 100}});
  StartRun();
  CooldownComponent& cooldown = AddCooldown();
  Step();
  cooldown.StartCooldown();
  Play(102);
  ASSERT_FALSE(cooldown.IsCooldownOngoing());

  Advance(3600s);
  const std::int64_t startedAt = Epoch(now);
  cooldown.StartCooldown();
  Play(5);
  PauseFor(10s);
  // It still ends 100 s after its start: the pause counted, the hour before the start did not.
  EXPECT_EQ(cooldown.LastUpdateEpochSeconds() + cooldown.RemainingSeconds(), startedAt + 100);
  // That is 84 s. As the sum above must be startedAt + 100, the last update stands at startedAt +
  // 16, one second past the clock.
  EXPECT_EQ(cooldown.RemainingSeconds(), 100 - 5 - 10 - 1);  // and the tick that follows the catch-up
}

TEST_F(CooldownTest, AClockSetBackNeitherAddsTimeNorMovesTheEnd) {
  Configure({{"SKIP_LEVEL", 100}});
  StartRun();
  CooldownComponent& cooldown = AddCooldown();
  Step();
  cooldown.StartCooldown();
  Play(3);
  const std::int64_t end = cooldown.LastUpdateEpochSeconds() + cooldown.RemainingSeconds();
  const std::int64_t remaining = cooldown.RemainingSeconds();
  // The hour back counts as no time passed. The remaining time falls by one tick and the last
  // update moves on by one second, so their sum, the end, stays put.
  PauseFor(-3600s);
  EXPECT_EQ(cooldown.LastUpdateEpochSeconds() + cooldown.RemainingSeconds(), end);
  EXPECT_EQ(cooldown.RemainingSeconds(), remaining - 1);  // only the tick of the restarted countdown
}

TEST_F(CooldownTest, AStartBeforeTheFirstFrameLeavesOneCountdown) {
  Configure({{"SKIP_LEVEL", 100}});
  StartRun();
  CooldownComponent& first = AddCooldown();
  Step();
  first.StartCooldown();
  Step();

  StartRun();  // the next run resumes the stored cooldown and is started again before its first frame
  CooldownComponent& cooldown = AddCooldown();
  cooldown.StartCooldown();
  const std::int64_t before = cooldown.RemainingSeconds();
  Play(10);
  // Two countdowns side by side would take about 20 s off in these ten seconds; the tolerance
  // allows for a single tick more or less.
  EXPECT_NEAR(static_cast<double>(cooldown.RemainingSeconds()), static_cast<double>(before - 10), 1.0);
}

TEST_F(CooldownTest, StartingWhileRunningAndStoppingWhileIdleChangeNothing) {
  Configure({{"SKIP_LEVEL", 100}});
  StartRun();
  CooldownComponent& cooldown = AddCooldown();
  Step();
  Watch(cooldown);
  cooldown.StopCooldown();
  EXPECT_TRUE(events.empty());
  cooldown.StartCooldown();
  Play(3);
  const std::int64_t remaining = cooldown.RemainingSeconds();
  cooldown.StartCooldown();
  EXPECT_EQ(cooldown.RemainingSeconds(), remaining);
  EXPECT_EQ(events.size(), 1u);
  cooldown.StopCooldown();
  // Stopping raises the finished event at once, without a frame; the zero in the record needs the
  // Step below to be written.
  EXPECT_EQ(events.back(), "finished");
  Step();
  EXPECT_EQ(PersistenceService::Load<CooldownData>("SKIP_LEVEL").TimeInSecondsRemaining, 0);
}

TEST_F(CooldownTest, TheConfigurationTakesTheFirstEntryOfAKeyAndReadsANegativeLengthAsZero) {
  struct Case {
    std::vector<CooldownConfig> entries;
    bool initialised;
    std::int64_t length;
  };
  // A repeated key keeps its first length, 30 and not 99. A length of -5 becomes 0 and still
  // counts as initialised, while a table without the key leaves the component uninitialised.
  const Case cases[] = {
      {{{"SKIP_LEVEL", 30}, {"SKIP_LEVEL", 99}}, true, 30},
      {{{"SKIP_LEVEL", -5}}, true, 0},
      {{{"OTHER", 30}}, false, 0},
  };
  for (const Case& c : cases) {
    Configure(c.entries);
    StartRun();
    CooldownComponent& cooldown = AddCooldown();
    Step();
    EXPECT_EQ(cooldown.IsInitialized(), c.initialised);
    EXPECT_EQ(cooldown.Data().CooldownAmountInSeconds, c.length);
  }
  EXPECT_TRUE(log.Contains("negative"));
}

TEST_F(CooldownTest, AnImpossibleStoredRecordIsLoggedWithItsKeyAndStartsAfresh) {
  StartRun();
  // Written after StartRun and before the component is added, which is when the record is read:
  // the log is checked without a frame in between. The last value, -40, is the remaining time.
  Write(Folder() / "SKIP_LEVEL", vantrel::security::SaveDataEncoder::Default().Encode(CooldownData{5, 10, -40}));
  CooldownComponent& cooldown = AddCooldown();
  EXPECT_TRUE(log.Contains("\"SKIP_LEVEL\""));
  EXPECT_EQ(cooldown.RemainingSeconds(), 0);
}

// A stored wait longer than the configured length, counted up to a moment in the future: it
// ends within the length, logged.
TEST_F(CooldownTest, AStoredWaitLongerThanTheLengthEndsWithinIt) {
  Configure({{"SKIP_LEVEL", 30}});
  StartRun();
  Write(Folder() / "SKIP_LEVEL", vantrel::security::SaveDataEncoder::Default().Encode(CooldownData{Epoch(Utc(25, 0, 0, 0)), 30, 5000000}));
  CooldownComponent& cooldown = AddCooldown();
  Step();
  EXPECT_TRUE(log.Contains("more than its length"));
  EXPECT_LE(cooldown.RemainingSeconds(), 30);
  // Two seconds more than the length, so a wait cut to 30 s has run out, while the stored
  // 5,000,000 s would not have.
  Play(32);
  EXPECT_EQ(cooldown.RemainingSeconds(), 0);
}

TEST_F(CooldownTest, WithoutServerTimeAServerCooldownReadsNoInternet) {
  StartRun();
  // _UseLocalTime is not set here, so the countdown depends on server time, and the text takes the
  // place of a timer.
  CooldownComponent& cooldown = Add<CooldownComponent>("Cooldown", [](CooldownComponent& c) { SetField(c, "_Key", std::string("SERVER")); });
  EXPECT_EQ(cooldown.GetCooldownTimerSeconds(), "No Internet");
}

TEST_F(CooldownTest, AManualButtonKeepsItsLookUntilItIsSwitched) {
  Configure({{"SKIP_LEVEL", 2}});
  StartRun();
  CooldownComponent& cooldown = AddCooldown();
  auto& button = cooldown.GetGameObject().AddComponent<engine::ui::Button>();
  auto& cooldownButton = Add<CooldownButton>("Manual", [&](CooldownButton& b) {
    SetField(b, "_CooldownComponent", engine::Ref<CooldownComponent>(cooldown));
    SetField(b, "_Button", engine::Ref<engine::ui::Button>(button));
    // With this flag neither the start nor the end of the countdown touches the button;
    // SetCooldownStateActive does. The four seconds of play outlast the 2 s cooldown to show that
    // its end leaves the button locked.
    SetField(b, "_ToggleCooldownStateManually", true);
  });
  Step();
  cooldownButton.StartCooldown();
  EXPECT_TRUE(button.Interactable());
  cooldownButton.SetCooldownStateActive(true);
  Play(4);
  EXPECT_FALSE(cooldown.IsCooldownOngoing());
  EXPECT_FALSE(button.Interactable());
  cooldownButton.SetCooldownStateActive(false);
  EXPECT_TRUE(button.Interactable());
}

}  // namespace
