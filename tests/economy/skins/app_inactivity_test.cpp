// The return-user reward through the running game: absences measured between runs and
// pauses on the pinned wall clock, the gift-box popup, and the lapsed-user notifications.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/timed/local_notification_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "economy/skins/return_user_skin_reward_popup.hpp"
#include "economy/skins/app_inactivity_manager_component.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/time/wall_clock.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;
using yolkrise::AppInactivityManagerComponent;
using yolkrise::ReturnUserSkinRewardPopup;
using yolkrise::testing::GameSession;

// An arbitrary fixed moment from which the absences below are counted, so no result depends on the
// real clock.
const Clock::time_point kLeft = Clock::time_point(std::chrono::seconds(1'900'000'000));

// A missing skin list is treated as an empty one, so the answer is then false.
bool Owns(const std::string& ruleId) {
  const auto owned = yolkrise::SkinProgressionService::GetUnlockedPlayerSkins().value_or(std::vector<std::string>{});
  return std::find(owned.begin(), owned.end(), ruleId) != owned.end();
}

// A game started `away` seconds after the last one went to the background, with the
// rewards of the three absences chosen then.
void LeftBefore(std::int64_t away) {
  vantrel::SettingsStoreUtility::SetDate(AppInactivityManagerComponent::kActiveStartDateKey, kLeft - std::chrono::hours(1));
  // The tests call this after building the session and before its first step, so that start-up
  // finds these dates and rewards in the settings. The active period began an hour before the
  // player left.
  vantrel::SettingsStoreUtility::SetDate(AppInactivityManagerComponent::kInactiveStartDateKey, kLeft);
  // The three rewards are fixed here, so the skin granted tells which band the absence fell into.
  vantrel::SettingsStoreUtility::SetString("four_day_inactive_reward_key", "player.crow");
  vantrel::SettingsStoreUtility::SetString("one_week_inactive_reward_key", "player.flamingo");
  vantrel::SettingsStoreUtility::SetString("two_week_inactive_reward_key", "player.parrot");
  engine::WallClock::SetOverride(kLeft + std::chrono::seconds(away));
}

ReturnUserSkinRewardPopup* ShownGiftBox(GameSession& game) {
  // A popup object can exist without being on screen, so its presence alone does not count as
  // shown.
  for (auto* popup : game.World().FindObjectsOfType<ReturnUserSkinRewardPopup>())
    if (popup->Popup() && popup->Popup()->IsShowing()) return popup;
  return nullptr;
}

bool CollectShown(ReturnUserSkinRewardPopup& popup) {
  engine::Transform* collect = popup.GetGameObject().GetTransform().Find("Panel/CollectButton");
  // A missing button counts as not shown, and a button under an inactive parent does too.
  return collect && collect->GetGameObject().ActiveInHierarchy();
}

TEST(AppInactivity, TheAbsenceBandDecidesTheSkinGrantedAtStartUp) {
  struct Case {
    std::int64_t away;
    const char* granted;  // none for ""
  };
  // The bands start at 4, 7 and 14 days: 4 * 86'400 = 345'600 s, 7 * 86'400 = 604'800 s and 14 *
  // 86'400 = 1'209'600 s. The lower bound is inclusive, so one second less than four days grants
  // nothing.
  for (const Case& c : {Case{345'599, ""}, Case{345'600, "player.crow"}, Case{604'800, "player.flamingo"},
                        Case{1'209'600, "player.parrot"}}) {
    SCOPED_TRACE(c.away);
    GameSession game;
    LeftBefore(c.away);
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    // Leaves the popup chain 30 frames to run before the box is looked for.
    game.Step(30);
    // The level's popup chain opens the gift box for a granted skin.
    EXPECT_EQ(ShownGiftBox(game) != nullptr, *c.granted != '\0');
    // Checks all three skins, so a longer absence must grant its own skin and not the shorter
    // ones' as well.
    for (const char* rule : {"player.crow", "player.flamingo", "player.parrot"})
      EXPECT_EQ(Owns(rule), std::string(rule) == c.granted) << rule;
  }
}

TEST(AppInactivity, TheGiftBoxOpensOnATapAndOffersCollectAfterTheRevealEvenAfterAShortPause) {
  // A short pause and resume after start-up, before the level's popup chain has run: the
  // reward still waits for its popup.
  GameSession game([&game] {
    game.World().SendApplicationPause(true);
    // The clock moves on between pause and resume, to five seconds past the start of the run. That
    // is far below the first band, so the resume must neither grant again nor drop the reward
    // already waiting.
    engine::WallClock::SetOverride(kLeft + std::chrono::seconds(345'605));
    game.World().SendApplicationPause(false);
  });
  LeftBefore(345'600);
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  game.Step(30);
  ReturnUserSkinRewardPopup* box = ShownGiftBox(game);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(CollectShown(*box));
  auto& render = game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  box->OnRewardBoxTapped();
  box->OnRewardBoxTapped();  // a second tap changes nothing
  game.StepSeconds(0.8);
  // The button is still hidden at 0.8 s and present at 0.9 s, which places the end of the reveal
  // between the two.
  EXPECT_FALSE(CollectShown(*box));
  game.StepSeconds(0.1);
  EXPECT_TRUE(CollectShown(*box));
  EXPECT_TRUE(render.SaveScreenshot(fs::temp_directory_path() / "return_user_reward_popup.png"));
  box->OnCollectButtonTapped();
  // The popup needs some frames to close after the tap.
  game.Step(40);
  EXPECT_EQ(ShownGiftBox(game), nullptr);
}

TEST(AppInactivity, AKilledRunRestartedGrantsNothingMore) {
  // Declared outside the inner block so the copied data survives the first session.
  yolkrise::testing::TempDir kept;
  {
    GameSession game;
    LeftBefore(345'600);
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    ASSERT_TRUE(Owns("player.crow"));
    game.Step(3);
    // Killed: the data folder as it was, with no pause or quit written after it.
    fs::copy(game.Sandbox().DataPath(), kept.Path(), fs::copy_options::recursive);
  }
  GameSession game;
  // The copy is laid over the new session's data folder before the restart and before the first
  // step, so the second run starts from what the killed run had written.
  fs::copy(kept.Path(), game.Sandbox().DataPath(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  game.Sandbox().Restart();
  // Two minutes after the first run started. Measured from the old departure time this would be
  // 345'720 s, still inside the four-day band, so a missing box shows that the first run had
  // already recorded the absence as dealt with.
  engine::WallClock::SetOverride(kLeft + std::chrono::seconds(345'600 + 120));
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  game.Step(30);
  EXPECT_EQ(ShownGiftBox(game), nullptr);
}

// The previous live event, whose three skins are still to be won.
struct PreviousEvent : yolkrise::ILiveEventManager {
  std::vector<std::string> PreviousEventSkinRuleIDs() const override {
    return {"player.crow", "player.flamingo", "player.parrot"};
  }
};

TEST(AppInactivity, APauseSchedulesTheLapsedUserNotificationsAndAResumeCancelsThem) {
  // Declared before the session, so it is destroyed after it, and registered before start-up.
  PreviousEvent event;
  yolkrise::LiveEventService::Register(&event);
  GameSession game;
  engine::WallClock::SetOverride(kLeft);
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  game.World().SendApplicationPause(true);
  const auto scheduled = yolkrise::LocalNotificationService::ScheduledNotifications();
  std::vector<std::string> messages;
  for (const auto& n : scheduled) messages.push_back(std::to_string(n.Id) + " " + n.Message);
  // There are four notifications for three skins, so the last skin is named twice. Id and message
  // are joined to check the order as well.
  EXPECT_EQ(messages, (std::vector<std::string>{"1 Come back for Crow!", "2 Come back for Flamingo!",
                                                "3 Come back for Parrot!", "4 Come back for Parrot!"}));
  // Guards the call to front() below, which is undefined on an empty list.
  ASSERT_FALSE(scheduled.empty());
  // 96 hours are 345'600 s, the same length as the shortest absence that earns a reward.
  EXPECT_EQ(scheduled.front().FireTime, kLeft + std::chrono::hours(96));
  EXPECT_TRUE(fs::exists(game.Sandbox().DataPath() / "local_notifications.json"));
  game.World().SendApplicationPause(false);
  EXPECT_TRUE(yolkrise::LocalNotificationService::ScheduledNotifications().empty());
  yolkrise::LiveEventService::Register(nullptr);
}

}  // namespace
