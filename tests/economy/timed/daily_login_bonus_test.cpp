// The daily login bonus in the running game: its offer, its popup and its one payment a day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/persistence/persistence_manager_component.hpp"
#include "core/runtime/chain_handler_runner.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_registry.hpp"
#include "economy/timed/daily_login_bonus_popup_controller.hpp"
#include "economy/timed/daily_login_bonus_popup_manager_component.hpp"
#include "economy/timed/daily_login_bonus_popup_step.hpp"
#include "economy/timed/daily_login_bonus_service.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/time/wall_clock.hpp"
#include "engine/ui/text.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/mini_games/minigame_tutorial_helper.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/kept_data.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/recording_chain_step.hpp"

namespace {

using namespace std::chrono_literals;
using yolkrise::CoinUtility;
using yolkrise::DailyFeatureResetComponent;
using yolkrise::DailyLoginBonusPopupController;
using yolkrise::DailyLoginBonusService;
using yolkrise::testing::GameSession;

// Noon keeps twelve hours from either midnight, so a few seconds of play cannot turn the day.
std::chrono::system_clock::time_point Noon(int day) {
  using namespace std::chrono;
  return sys_days{year{2026} / 3 / day} + hours{12};
}

// Drives the real start-up to the game scene and then puts the player into the state in which the
// bonus is due. The tests work from there through the service and the popup's own button handlers.
class DailyLoginBonus : public ::testing::Test {
 protected:
  DailyLoginBonus() {
    // Both overrides come before the game is stepped to its scene, so the daily record is loaded
    // on the pinned day and not on the machine's date.
    engine::LocalClock::SetUtcOffsetOverride(0s);
    engine::WallClock::SetOverride(Noon(10));
    started = game.StepUntilScene("GameScene", 10.0);
    // A returning player past the bonus level who has played a game.
    vantrel::SettingsStoreUtility::SetInt("SESSION_COUNT_KEY", 2);
    yolkrise::LevelProgressionService::SetCurrentClassicLevel(3);
    yolkrise::AnalyticsGameDataService::SetGameCount(4);
  }

  // Looked up afresh at every call; null until a component has registered under this name.
  DailyFeatureResetComponent* Daily() { return yolkrise::DailyFeatureResetRegistry::Find("DAILY_BONUS_LOGIN"); }
  // Noon of a later day, once the daily reset has looked at the clock again.
  void DaysLater(int days) {
    // Counted from the tenth and not from the present override: DaysLater(2) after DaysLater(1)
    // moves on one day.
    engine::WallClock::SetOverride(Noon(10) + std::chrono::hours{24 * days});
    Daily()->UpdateDailyFeatureDataWithCurrentDate();
  }
  void SetAmounts(const std::vector<std::int32_t>& amounts) {
    auto& entries = yolkrise::SharedAppConfig::LocalConfig()->DailyLoginBonusRewards;
    entries.clear();
    for (std::int32_t amount : amounts) entries.push_back({amount});
    // The list was changed in place, so the manager is registered again to have the amounts read
    // and checked anew.
    DailyLoginBonusService::Register(game.World().FindObjectOfType<yolkrise::DailyLoginBonusPopupManagerComponent>());
  }
  // Offers the popup as the post-game step does; the popup on screen, or none.
  DailyLoginBonusPopupController* Offer() {
    DailyLoginBonusService::DisplayDailyLoginBonusPopupIfPossible();
    // Forty frames give the popup time to come on screen.
    game.Step(40);
    DailyLoginBonusPopupController* popup = DailyLoginBonusService::Popup();
    // The popup object stays after it is closed, so being there is not enough; it counts while it
    // is showing.
    return popup && popup->Popup()->IsShowing() ? popup : nullptr;
  }
  bool ShowingPopup() {
    DailyLoginBonusPopupController* popup = DailyLoginBonusService::Popup();
    return popup && popup->Popup()->IsShowing();
  }
  static bool BoxesLive(const DailyLoginBonusPopupController& popup) {
    // A box whose reference is gone counts as not live; one such box, or one locked box, makes the
    // whole answer false.
    return std::all_of(popup.RewardButtons().begin(), popup.RewardButtons().end(),
                       [](const auto& button) { return button.Get() && button.Get()->Interactable(); });
  }

  GameSession game;
  // An ASSERT cannot be used in a constructor, so the result of the start-up is kept here and the
  // tests assert it first.
  bool started = false;
};

TEST_F(DailyLoginBonus, TheShippedStartSceneOffersItToAReturningPlayerAndNotOnTheFirstSession) {
  ASSERT_TRUE(started);
  ASSERT_NE(Daily(), nullptr);
  EXPECT_GT(DailyLoginBonusService::RewardAmountCount(), 0);
  EXPECT_TRUE(DailyLoginBonusService::CanDisplayDailyLoginBonusPopup());

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // Each change breaks a single condition of the returning player, and the loop then restores them
  // all, so a refusal is down to that case: session 1 instead of 2, level 2 instead of 3, no game
  // instead of 4, or a skin waiting.
  const std::vector<Case> cases = {
      {"the first session", [] { vantrel::SettingsStoreUtility::SetInt("SESSION_COUNT_KEY", 1); }},
      {"below the bonus level", [] { yolkrise::LevelProgressionService::SetCurrentClassicLevel(2); }},
      {"no game played", [] { yolkrise::AnalyticsGameDataService::SetGameCount(0); }},
      {"a skin waits for its popup", [] { yolkrise::CurrentUnlockedSkinsFacade::AddSkinToSkinIDsForPopupDisplay("player.duck"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_FALSE(DailyLoginBonusService::CanDisplayDailyLoginBonusPopup());
    bool failed = false;
    const vantrel::runtime::Event<>::Handler onFailed = [&failed] { failed = true; };
    // The handler writes to a local of this pass, so it is removed again before the pass ends.
    DailyLoginBonusService::PopupShowFailed().Add(onFailed);
    EXPECT_EQ(Offer(), nullptr);
    DailyLoginBonusService::PopupShowFailed().Remove(onFailed);
    EXPECT_TRUE(failed);
    // Back to the returning player.
    vantrel::SettingsStoreUtility::SetInt("SESSION_COUNT_KEY", 2);
    yolkrise::LevelProgressionService::SetCurrentClassicLevel(3);
    yolkrise::AnalyticsGameDataService::SetGameCount(4);
    yolkrise::CurrentUnlockedSkinsFacade::ClearSkinIDsForPopupDisplayList();
    ASSERT_TRUE(DailyLoginBonusService::CanDisplayDailyLoginBonusPopup());
  }
}

TEST_F(DailyLoginBonus, APendingMiniGameTutorialHoldsTheBonusUntilItIsDone) {
  ASSERT_TRUE(started);
  // At level 5 the next level is a mini-game. That is asserted first, since the tutorial flag
  // matters to the bonus while such a level is ahead.
  yolkrise::LevelProgressionService::SetCurrentClassicLevel(5);
  ASSERT_TRUE(yolkrise::MiniGameService::IsNextLevelMinigame());
  yolkrise::MinigameTutorialHelper::SetDidUserCompleteMinigameTutorial(false);
  EXPECT_FALSE(DailyLoginBonusService::CanDisplayDailyLoginBonusPopup());
  yolkrise::MinigameTutorialHelper::SetDidUserCompleteMinigameTutorial(true);
  EXPECT_TRUE(DailyLoginBonusService::CanDisplayDailyLoginBonusPopup());
}

TEST_F(DailyLoginBonus, AmountsBelowOneAreLeftOutAndAListWithoutAmountsNeverOffersTheBonus) {
  ASSERT_TRUE(started);
  // 0 and -20 are dropped and 75 stays, so the count is 1 and the bonus is still offered. With {0}
  // nothing is left to pay and no popup comes up.
  SetAmounts({0, -20, 75});
  EXPECT_EQ(DailyLoginBonusService::RewardAmountCount(), 1);
  EXPECT_TRUE(game.log.Contains("the reward amount -20 is not a coin amount"));
  EXPECT_TRUE(DailyLoginBonusService::CanDisplayDailyLoginBonusPopup());
  SetAmounts({0});
  EXPECT_FALSE(DailyLoginBonusService::CanDisplayDailyLoginBonusPopup());
  EXPECT_EQ(Offer(), nullptr);
}

TEST_F(DailyLoginBonus, FiftyFiftyAndAHundredPayFiftyTwoThirdsOfTheTime) {
  ASSERT_TRUE(started);
  // The repeated 50 is kept as an entry of its own: two of three equally likely entries pay 50,
  // hence two thirds.
  SetAmounts({50, 50, 100});
  int fifties = 0, hundreds = 0;
  for (int draw = 0; draw < 3000; ++draw) {
    // A day pays once, so without a new day the second draw would pay nothing.
    DaysLater(draw + 1);  // every draw on a new day
    ASSERT_TRUE(Daily()->IsDailyFeatureAvailable());
    const std::int32_t before = CoinUtility::CurrentCoinCount();
    DailyLoginBonusService::HandleRewardOpened();
    const std::int32_t paid = CoinUtility::CurrentCoinCount() - before;
    ASSERT_TRUE(paid == 50 || paid == 100) << paid;
    (paid == 50 ? fifties : hundreds) += 1;
    CoinUtility::SetCoins(0);
  }
  // For 3000 draws at two thirds the standard deviation of the share is about 0.0086, so 0.03 is
  // some three and a half of them.
  EXPECT_NEAR(fifties / 3000.0, 2.0 / 3.0, 0.03);
  EXPECT_NEAR(hundreds / 3000.0, 1.0 / 3.0, 0.03);
}

TEST_F(DailyLoginBonus, OpeningCollectsTheDayBeforeItPaysAndASecondTapOrAStalePopupPaysNothing) {
  ASSERT_TRUE(started);
  SetAmounts({120});
  DailyLoginBonusPopupController* popup = Offer();
  ASSERT_NE(popup, nullptr);
  const std::int32_t before = CoinUtility::CurrentCoinCount();
  popup->HandleRewardButtonPressed();
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), before + 120);
  EXPECT_FALSE(Daily()->IsDailyFeatureAvailable());
  EXPECT_FALSE(BoxesLive(*popup));
  EXPECT_EQ(DailyLoginBonusService::RewardAmount(), 120);
  // The writes of this frame, in their order: the used-up day before the paid coins.
  auto* persistence = game.World().FindObjectOfType<yolkrise::PersistenceManagerComponent>();
  ASSERT_NE(persistence, nullptr);
  // Read before the next Step, while the writes of this frame are still pending.
  const std::vector<std::string>& writes = persistence->PendingWriteKeys();
  // The index of the first write to a file of this name, whatever its folder; without one it
  // equals writes.size(), which the two ASSERT_LT checks catch before the order is compared.
  const auto position = [&](const std::string& name) {
    return std::find_if(writes.begin(), writes.end(),
                        [&](const std::string& path) { return std::filesystem::path(path).filename() == name; }) -
           writes.begin();
  };
  const auto day = position("DAILY_BONUS_LOGIN_DAILY_FEATURE_DATA");
  const auto coins = position(persistence->_YolkriseSaveFileKey);
  ASSERT_LT(day, static_cast<std::ptrdiff_t>(writes.size()));
  ASSERT_LT(coins, static_cast<std::ptrdiff_t>(writes.size()));
  // Should the run end between the two writes, the day is used up on disk and the coins cannot be
  // paid a second time.
  EXPECT_LT(day, coins);

  popup->HandleRewardButtonPressed();  // another box of the same popup
  // Calls the service directly, past the locked boxes, so the refusal has to come from the day
  // being used up.
  DailyLoginBonusService::HandleRewardOpened();  // a stale popup's handler
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), before + 120);
  EXPECT_TRUE(game.log.Contains("a box was opened with no bonus due"));

  popup->HandleCollectButtonPressed();
  game.Step(60);
  EXPECT_FALSE(ShowingPopup());
  // Collecting sets the amount back to 0; the coins were paid when the box was opened and are not
  // added again.
  EXPECT_EQ(DailyLoginBonusService::RewardAmount(), 0);
  EXPECT_EQ(yolkrise::SaveFileAccessor::CoinCount(), before + 120);
  EXPECT_FALSE(DailyLoginBonusService::CanDisplayDailyLoginBonusPopup());  // collected today
}

TEST_F(DailyLoginBonus, ClosingBeforeOpeningKeepsTheDayAndThePopupShownTheNextDayOffersLiveBoxes) {
  ASSERT_TRUE(started);
  DailyLoginBonusPopupController* popup = Offer();
  ASSERT_NE(popup, nullptr);
  bool dismissed = false;
  const vantrel::runtime::Event<>::Handler onDismissed = [&dismissed] { dismissed = true; };
  DailyLoginBonusService::PopupDismissed().Add(onDismissed);
  popup->HandleCloseButtonPressed();
  game.Step(60);
  DailyLoginBonusService::PopupDismissed().Remove(onDismissed);
  EXPECT_TRUE(dismissed);
  EXPECT_FALSE(ShowingPopup());
  // No box was opened, so the day stays available and the popup can be offered again.
  EXPECT_TRUE(Daily()->IsDailyFeatureAvailable());

  // The same popup object comes back, opens, pays and is collected.
  ASSERT_EQ(Offer(), popup);
  const std::int32_t before = CoinUtility::CurrentCoinCount();
  popup->HandleRewardButtonPressed();
  // The shipped amounts are in use here, so the test asks for more than nothing and not for a
  // fixed sum.
  const std::int32_t paid = CoinUtility::CurrentCoinCount() - before;
  EXPECT_GT(paid, 0);
  popup->HandleCollectButtonPressed();
  game.Step(60);

  DaysLater(1);
  ASSERT_TRUE(DailyLoginBonusService::CanDisplayDailyLoginBonusPopup());
  // The popup object is used again, and the opening of the day before left its boxes locked and
  // its collect button in use. Showing it must undo both.
  ASSERT_EQ(Offer(), popup);
  EXPECT_TRUE(BoxesLive(*popup));
  EXPECT_FALSE(popup->CollectButton()->ActiveSelf());
  popup->HandleRewardButtonPressed();
  EXPECT_GT(CoinUtility::CurrentCoinCount(), before + paid);
}

TEST_F(DailyLoginBonus, TheChainStepOffersThePopupAndHandsOnWithoutWaitingForIt) {
  ASSERT_TRUE(started);
  auto steps = yolkrise::PostGameChainSteps::Create(false);
  // The enum value is the index of the step, and the cast below checks that this slot really holds
  // the bonus step.
  auto step = steps[static_cast<std::size_t>(yolkrise::PostGameStep::DailyLoginBonusPopupStep)];
  ASSERT_NE(dynamic_cast<yolkrise::DailyLoginBonusPopupStep*>(step.get()), nullptr);
  bool wentOn = false;
  // The recording step comes second and sets wentOn when it is reached. Both checks below hold at
  // once: the popup is still open while the chain has already gone on.
  vantrel::runtime::ChainHandlerRunner::Handle(*yolkrise::GameFlowManager::GameManager(),
                                               {step, std::make_shared<yolkrise::testing::RecordingChainStep>(wentOn)});
  game.Step(5);
  EXPECT_TRUE(ShowingPopup());
  EXPECT_TRUE(wentOn);
}

TEST_F(DailyLoginBonus, TheOpenedPopupShowsTheSunburstTheBigCoinTheAmountAndTheCollectButton) {
  ASSERT_TRUE(started);
  // Provides the picture for SaveScreenshot; 1280 x 720 puts the middle of the screen at (640,
  // 360).
  auto& render = game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  SetAmounts({150});
  DailyLoginBonusPopupController* popup = Offer();
  ASSERT_NE(popup, nullptr);
  popup->HandleRewardButtonPressed();
  game.StepSeconds(0.8);  // past the transition delay
  std::vector<std::string> texts;
  // Texts in inactive objects are skipped, so the list holds what the popup shows at this moment.
  for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>())
    if (text->GetGameObject().ActiveInHierarchy()) texts.push_back(text->GetText());
  for (const char* expected : {"<sprite=0> 150", "Collect", "You won"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  const auto path = std::filesystem::temp_directory_path() / "daily_login_bonus_opened.png";
  ASSERT_TRUE(render.SaveScreenshot(path));
  const auto image = yolkrise::testing::PngImage::Load(path);
  ASSERT_TRUE(image);
  // The big coin's gold face in the middle of the sunburst.
  EXPECT_TRUE(image->Near(640, 360 - 30, {255, 200, 40, 255}, 45));
  // The sunburst's rays keep turning while the prize shows.
  const engine::Transform* rays = popup->GetGameObject().GetTransform().Find("Panel/Sunburst/Rays");
  ASSERT_NE(rays, nullptr);
  const float before = rays->LocalRotation();
  // One second of turning is measured: a change above 20 shows that the rays move, one below 90
  // that they move slowly.
  game.StepSeconds(1.0);
  const float after = rays->LocalRotation();
  EXPECT_GT(std::abs(after - before), 20.0f);
  EXPECT_LT(std::abs(after - before), 90.0f) << "a slow turn, not a spin";
}

// An opened box's amount stays saved until it is collected; a record that cannot be read
// is a new one.
TEST(DailyLoginBonusRecord, AnOpenedAmountSurvivesARestartAndAnUnreadableRecordStartsAfresh) {
  // Takes the session as a parameter because each session has a data folder of its own.
  const auto recordFile = [](GameSession& game) {
    return game.Sandbox().DataPath() / "PersistentData" / yolkrise::DailyLoginBonusPopupManagerComponent::kDefaultPersistenceFileKey;
  };
  for (const bool corrupt : {false, true}) {
    SCOPED_TRACE(corrupt ? "a corrupt record" : "the record as written");
    yolkrise::testing::KeptData data;
    {
      engine::LocalClock::SetUtcOffsetOverride(0s);
      engine::WallClock::SetOverride(Noon(10));
      GameSession game;
      ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
      DailyLoginBonusService::HandleRewardOpened();
      ASSERT_GT(DailyLoginBonusService::RewardAmount(), 0);
      // Has to happen before the block ends, which destroys the first session.
      data.Keep(game);
      ASSERT_TRUE(std::filesystem::exists(recordFile(game)));
    }
    GameSession game;
    // Put back before the scene is loaded, so the start-up finds the record on disk.
    data.Restore(game);
    // Read from the restored file, so it proves that the amount was saved and is the number the
    // restarted game must show.
    const std::int32_t opened = yolkrise::PersistenceService::Load<yolkrise::DailyLoginBonusPopupManagerPersistenceFile>(
                                    yolkrise::DailyLoginBonusPopupManagerComponent::kDefaultPersistenceFileKey)
                                    .RewardAmount;
    ASSERT_GT(opened, 0);
    // Truncating replaces the whole record; it happens after the amount was read and before the
    // game loads it.
    if (corrupt) std::ofstream(recordFile(game), std::ios::trunc) << "not a record";
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    EXPECT_EQ(DailyLoginBonusService::RewardAmount(), corrupt ? 0 : opened);
    EXPECT_TRUE(DailyLoginBonusService::IsRewardCollected());
  }
}

}  // namespace
