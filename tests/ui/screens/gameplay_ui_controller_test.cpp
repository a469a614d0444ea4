// The shipped heads-up display driven as the game flow drives it, on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/skins/skinnable_component_2d.hpp"
#include "core/utility/layer_mask_utility.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "gameplay/fever/fever_mode_tier_data.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/player/shooty_bar_utility.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/screen_world.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/gameplay/gameplay_ui_controller.hpp"
#include "ui/screens/gameplay/shooty_bar_controller.hpp"
#include "ui/screens/level_progression/linear_progress_update_handler.hpp"

namespace {

using yolkrise::GameplayUIController;
using yolkrise::GameType;
using yolkrise::ShootyBarController;

// These tests load the shipped gameplay screen into a simulated world, call its controller or the
// static fever-bar utility, and read the result back from the scene objects by path. Time moves
// only when a test steps the world, so delays, countdowns and tweens are checked on either side of
// the moment they should end. The game type is static state shared with other tests: the fixture
// sets it before loading the screen, and the tests without the fixture set it back to Normal at
// their end. Those tests build a world per case, because the screen is loaded under the type being
// checked.
class HeadsUpDisplay : public ::testing::Test {
 protected:
  engine::GameObject* Find(const char* path) const { return yolkrise::testing::ScreenWorld::Find(*root, path); }
  bool Shown(const char* path) const { return yolkrise::testing::ScreenWorld::Shown(*root, path); }
  std::string TextOf(const char* path) const { return yolkrise::testing::ScreenWorld::TextOf(*root, path); }
  // The game type and the five-second fever duration are in place before the screen loads, and one
  // step runs before the test body, so each test meets a screen that has had its first frame.
  // Tests that need other settings change them afterwards.
  HeadsUpDisplay() {
    yolkrise::GameFlowManager::SetGameType(GameType::Normal);
    world.config->GameConfig.ShootyModeDuration = 5.0f;
    root = &world.Load("Prefabs/Screens/Gameplay");
    hud = root->GetComponent<GameplayUIController>();
    world.Step();
  }

  // Dereferences both lookups without a check, so it is only usable while the prefab keeps a
  // ShootyBar child that carries its controller.
  ShootyBarController& Bar() const { return *Find("ShootyBar")->GetComponent<ShootyBarController>(); }

  yolkrise::testing::ScreenWorld world;
  // Both pointers refer to the screen loaded into the world above, so they are of use only as long
  // as it lives. A prefab without the controller leaves hud null, which the first test asserts
  // against.
  engine::GameObject* root = nullptr;
  GameplayUIController* hud = nullptr;
};

TEST_F(HeadsUpDisplay, ShowsOneHeadPerFeverTriggerAndNoneForCountsOutsideOneToThree) {
  ASSERT_NE(hud, nullptr);
  struct Case {
    int count;
    bool first, second, third;
  };
  // The counts run on one screen without a reset, so each case also checks that the previous heads
  // go away: 4 follows 3, and all three heads must vanish instead of staying full.
  for (const Case& c : {Case{1, true, false, false}, Case{2, true, true, false}, Case{3, true, true, true},
                        Case{4, false, false, false}, Case{0, false, false, false}, Case{-1, false, false, false}}) {
    hud->SetHeadCount(c.count);
    EXPECT_EQ(Shown("Heads/Slot1/Head"), c.first) << c.count;
    EXPECT_EQ(Shown("Heads/Slot2/Head"), c.second) << c.count;
    EXPECT_EQ(Shown("Heads/Slot3/Head"), c.third) << c.count;
  }
}

TEST_F(HeadsUpDisplay, ACoinCountSetAtOnceWinsOverADelayedOne) {
  hud->TimedSetCoins(7);
  world.StepSeconds(0.2);
  hud->SetCoins(12);
  world.StepSeconds(1.0);
  EXPECT_EQ(TextOf("Coins/Text"), "<sprite=0> 12");
  hud->TimedSetCoins(13);
  world.StepSeconds(0.3);
  EXPECT_EQ(TextOf("Coins/Text"), "<sprite=0> 12");
  world.StepSeconds(0.3);
  EXPECT_EQ(TextOf("Coins/Text"), "<sprite=0> 13");
}

// The duration is 5 s. The second switch-on comes at 3.0 s and the check at 5.2 s, so a countdown
// restarted by that call would still be running until 8.0 s and fail the test.
TEST_F(HeadsUpDisplay, TheFeverBarSwitchedOnTwiceCountsDownOnce) {
  yolkrise::ShootyBarUtility::SetBarActive(true);
  world.StepSeconds(3.0);
  yolkrise::ShootyBarUtility::SetBarActive(true);
  world.StepSeconds(2.2);
  EXPECT_FALSE(Bar().IsBarActive());
}

// The first countdown would have ended at 5.0 s. The restart at 3.0 s has to last until 8.0 s, so
// the bar is still on at 7.5 s and off at 8.2 s; a leftover first countdown would switch it off
// too early.
TEST_F(HeadsUpDisplay, AfterAnEarlyEndANewStartCountsTheFullDuration) {
  yolkrise::ShootyBarUtility::SetBarActive(true);
  world.StepSeconds(3.0);
  yolkrise::ShootyBarUtility::SetBarActive(false);
  EXPECT_FALSE(Bar().IsBarActive());
  yolkrise::ShootyBarUtility::SetBarActive(true);
  world.StepSeconds(4.5);  // past the end the first countdown had
  EXPECT_TRUE(Bar().IsBarActive());
  world.StepSeconds(0.7);
  EXPECT_FALSE(Bar().IsBarActive());
}

TEST_F(HeadsUpDisplay, AFeverDurationOfZeroOrLessEndsTheBarAtOnce) {
  // The screen was loaded with a duration of 5, so this only has an effect because the duration is
  // read when the bar is switched on. No step follows: the bar must be off by the time the call
  // returns.
  world.config->GameConfig.ShootyModeDuration = -2.0f;
  yolkrise::ShootyBarUtility::SetBarActive(true);
  EXPECT_FALSE(Bar().IsBarActive());
}

TEST_F(HeadsUpDisplay, TieredFeverShowsOnlyInANormalGameWithTheSwitchOn) {
  // The second number is the multiplier on show: this tier reads "3x" further down, and {1, 2}
  // reads "2x".
  const yolkrise::FeverModeTierData tier2{2, 3};
  for (const GameType type : {GameType::DailyChallenge, GameType::MiniGame, GameType::LiveEventChallenge}) {
    yolkrise::GameFlowManager::SetGameType(type);
    hud->HandleFeverModeActivity(true, tier2);
    EXPECT_FALSE(Shown("TierFrame/TierAsset"));
    EXPECT_FALSE(hud->IsTierAnimationRunning());
  }
  yolkrise::GameFlowManager::SetGameType(GameType::Normal);
  // The game type is back to Normal here, so the feature switch is the only thing left that can
  // keep the tier hidden.
  world.config->EnableFeatures.TieredShootyMode = false;
  hud->HandleFeverModeActivity(true, tier2);
  EXPECT_FALSE(Shown("TierFrame/TierAsset"));
  world.config->EnableFeatures.TieredShootyMode = true;
  // Tier one puts its multiplier in the plain Multiplier text, while tier two below uses the text
  // inside the tier frame.
  hud->HandleFeverModeActivity(true, {1, 2});
  EXPECT_TRUE(Shown("Multiplier"));
  EXPECT_EQ(TextOf("Multiplier"), "2x");
  // The asset is a skin object sized to its frame, sorting as one on the interface's layers.
  engine::GameObject& asset = *Find("TierFrame/TierAsset");
  const auto* skinnable = asset.GetComponent<vantrel::runtime::SkinnableComponent2D>();
  ASSERT_NE(skinnable, nullptr);
  ASSERT_NE(skinnable->Group(), nullptr);
  EXPECT_EQ(skinnable->Group()->SortingLayerName(), "UI");
  EXPECT_EQ(skinnable->Group()->SortingOrder(), 1);
  EXPECT_EQ(asset.Layer(), vantrel::runtime::LayerMaskUtility::kUILayer);
  // The resting size is read before tier two starts, since the pulse changes this same scale. The
  // later checks measure their growth from 96 by 70.
  EXPECT_EQ(asset.GetTransform().LocalScale().x, 96.0f);
  EXPECT_EQ(asset.GetTransform().LocalScale().y, 70.0f);
  hud->HandleFeverModeActivity(true, tier2);
  EXPECT_TRUE(Shown("TierFrame/TierAsset"));
  EXPECT_TRUE(Shown("TierFrame/Text"));
  EXPECT_EQ(TextOf("TierFrame/Text"), "3x");
  EXPECT_TRUE(hud->IsTierAnimationRunning());
  // The pulse grows the asset by the same amount both ways in 0.3 s and brings it back.
  world.StepSeconds(0.3);
  // The growth is added to each side, not multiplied, so width and height gain the same number of
  // units. The half-unit tolerance leaves room for a frame that does not land exactly on the peak.
  EXPECT_NEAR(asset.GetTransform().LocalScale().x, 96.0f + GameplayUIController::kPulseGrowth, 0.5f);
  EXPECT_NEAR(asset.GetTransform().LocalScale().y, 70.0f + GameplayUIController::kPulseGrowth, 0.5f);
  world.StepSeconds(0.3);
  EXPECT_NEAR(asset.GetTransform().LocalScale().x, 96.0f, 0.5f);
  // Ending the fever has to clear the texts of both tiers as well as the asset and its pulse,
  // because the same display is used again for the next fever.
  hud->HandleFeverModeActivity(false, {});
  EXPECT_FALSE(Shown("TierFrame/TierAsset"));
  EXPECT_FALSE(Shown("TierFrame/Text"));
  EXPECT_FALSE(Shown("Multiplier"));
  EXPECT_FALSE(hud->IsTierAnimationRunning());
}

// Progress is the position along x divided by the end's x, held between 0 and 1: with the end at
// 120, 60 gives 0.5 and 500 gives 1. Without an end, or with one at 0, the bar reads 0.
TEST_F(HeadsUpDisplay, TheLevelBarReadsZeroAtTheStartAndOneAtTheEnd) {
  auto& bar = *Find("LevelRow/Bar")->GetComponent<yolkrise::LinearProgressUpdateHandler>();
  EXPECT_EQ(bar.ProgressFor(30.0f), 0.0f);  // no end yet
  engine::GameObject& end = world.world.CreateGameObject("End");
  end.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  hud->SetProgressBarEndPoint(end);
  EXPECT_EQ(bar.ProgressFor(0.0f), 0.0f);  // an end at 0 divides by nothing
  end.GetTransform().SetPosition({120.0f, 0.0f, 0.0f});
  // The end is handed over again after it has moved, so the check does not depend on whether the
  // bar keeps the position or the object.
  hud->SetProgressBarEndPoint(end);
  EXPECT_FLOAT_EQ(bar.ProgressFor(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(bar.ProgressFor(60.0f), 0.5f);
  EXPECT_FLOAT_EQ(bar.ProgressFor(120.0f), 1.0f);
  EXPECT_FLOAT_EQ(bar.ProgressFor(500.0f), 1.0f);
  engine::GameObject& bird = world.world.CreateGameObject("Bird");
  bird.GetTransform().SetPosition({90.0f, 0.0f, 0.0f});
  // The bird stands at 90 of 120, so the slider should read 0.75. The value is read after a step,
  // in which the bar follows the tracked object.
  hud->SetProgressBarObjectToTrack(&bird);
  world.Step();
  EXPECT_FLOAT_EQ(Find("LevelRow/Bar")->GetComponent<engine::ui::Slider>()->Value(), 0.75f);
}

// The score counts up from the last score it was given over a tenth of a second; a new
// score in the middle of a count starts again from the previous target, and a score set at
// once stops a running count. The texts frame by frame are those of the count as it was
// first written, a tween of its own for each change.
TEST_F(HeadsUpDisplay, TheScoreCountsUpFromTheLastScoreAndASetScoreStopsTheCount) {
  // Sets a known starting score without a count, so that the first counted change runs from 0.
  hud->SetScore(0, false);
  world.Step();
  auto frames = [&](int count) {
    std::string shown;
    for (int i = 0; i < count; ++i) {
      world.Step();
      shown += TextOf("Score") + " ";
    }
    return shown;
  };
  // The figures fit a count of six frames that slows towards its end and drops fractions: after
  // frame one of six, 1 - (5/6)² is 0.3055, so 100 shows 30, and after frame two 0.5555 shows 55.
  // The two extra frames check that it stays at 100.
  hud->SetScore(100, true);
  EXPECT_EQ(frames(8), "30 55 75 88 97 100 100 100 ");
  hud->SetScore(250, true);
  EXPECT_EQ(frames(3), "145 183 212 ");
  // The text stood at 212 when this call came. Starting from the previous target gives 250 + 150 ×
  // 0.3055, shown as 295; starting from the visible 212 would have shown 269.
  hud->SetScore(400, true);  // from 250, the count before it had not got there
  EXPECT_EQ(frames(2), "295 333 ");
  // The text must change within the call, before any step. The eight frames after it outlast a
  // whole count, so one that was still running would show itself by overwriting 420.
  hud->SetScore(420, false);
  EXPECT_EQ(TextOf("Score"), "420");
  EXPECT_EQ(frames(8), "420 420 420 420 420 420 420 420 ");
  hud->SetScore(430, true);
  EXPECT_EQ(frames(8), "423 425 427 428 429 430 430 430 ");
}

TEST_F(HeadsUpDisplay, ScreenshotInFeverTierTwo) {
  hud->SetScore(1250, false);
  hud->SetCoins(340);
  hud->SetHeadCount(2);
  hud->HandleFeverModeActivity(true, {2, 3});
  yolkrise::ShootyBarUtility::SetBarActive(true);
  hud->ShowPerfectLandingUI();
  world.StepSeconds(0.3);
  // Kept beside the test run to be looked at.
  const std::filesystem::path folder = std::filesystem::current_path() / "screens";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "yolkrise_hud_fever_tier2.png";
  ASSERT_TRUE(world.SaveScreenshot(file));
  const auto png = yolkrise::testing::PngImage::Load(file);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Width(), 1280);
  EXPECT_EQ(TextOf("Score"), "1250");
  // The tier badge, a skin object drawn through its frame's object image, shows in the
  // second tier's colour left of its "3x".
  const engine::Rect frame = Find("TierFrame")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  // ScreenRect measures y upwards from the bottom while image rows count down from the top, hence
  // the subtraction from 720: a centre 600 up lies in row 120. The sample is taken 38 pixels left
  // of the frame's centre, clear of the text.
  const int x = static_cast<int>(frame.x + frame.width * 0.5f - 38.0f), y = 720 - static_cast<int>(frame.y + frame.height * 0.5f);
  EXPECT_TRUE(png->Near(x, y, {255, 140, 25, 255}, 40)) << "at " << x << ", " << y;
}

// The challenge's line takes the place of the score, which these games hide, clear of the
// progress bar that a mini-game shows.
TEST(HeadsUpDisplayText, TheChallengeLineSitsClearOfTheProgressBar) {
  for (const GameType type : {GameType::MiniGame, GameType::Normal}) {
    yolkrise::GameFlowManager::SetGameType(type);
    yolkrise::testing::ScreenWorld world;
    engine::GameObject& root = world.Load("Prefabs/Screens/Gameplay");
    world.Step();
    if (type == GameType::Normal) {
      EXPECT_FALSE(yolkrise::testing::ScreenWorld::Shown(root, "Challenge"));
      continue;
    }
    ASSERT_TRUE(yolkrise::testing::ScreenWorld::Shown(root, "Challenge"));
    ASSERT_TRUE(yolkrise::testing::ScreenWorld::Shown(root, "LevelRow/Bar"));
    const engine::Rect text = yolkrise::testing::ScreenWorld::Find(root, "Challenge")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const engine::Rect row = yolkrise::testing::ScreenWorld::Find(root, "LevelRow")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    // With y growing upwards, the text's lower edge has to be at or above the upper edge of the
    // row.
    EXPECT_GE(text.y, row.y + row.height) << "above the bar's row";
    ASSERT_TRUE(world.SaveScreenshot(std::filesystem::temp_directory_path() / "yolkrise_hud_mini_game.png"));
  }
  yolkrise::GameFlowManager::SetGameType(GameType::Normal);
}

// The coin counter takes presses only where something listens to them and the player is
// past the first level of a classic game.
TEST(HeadsUpDisplayCoins, TheCoinCounterRefusesPressesOnTheFirstLevelInChallengesAndWithoutListeners) {
  const struct {
    GameType type;
    bool listened;
  } cases[] = {
      {GameType::Normal, true},  // a new player's first level
      {GameType::MiniGame, true},
      {GameType::DailyChallenge, true},
      {GameType::LiveEventChallenge, true},
      {GameType::Normal, false},
  };
  for (const auto& c : cases) {
    // Folds both fields into one number for the failure message, so the two Normal cases can be
    // told apart by their last digit.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + (c.listened ? 1 : 0));
    yolkrise::GameFlowManager::SetGameType(c.type);
    yolkrise::testing::ScreenWorld world;
    // Loaded switched off, so that the listener can be added before the screen first becomes
    // active. Added later, it could miss the moment at which the screen decides whether the
    // counter takes presses.
    engine::GameObject& root = world.Load("Prefabs/Screens/Gameplay", false);
    auto* button = yolkrise::testing::ScreenWorld::Find(root, "Coins")->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    if (c.listened) button->OnClick().AddListener([] {});
    root.SetActive(true);
    world.Step();
    EXPECT_FALSE(button->Interactable());
  }
  yolkrise::GameFlowManager::SetGameType(GameType::Normal);
}

// The counterpart to the refusals above: level 3 of a classic game with a listener. It runs in a
// full game session, and the listener is added before the start button is handled, so it is there
// when play begins.
TEST(HeadsUpDisplayCoins, PastTheFirstLevelAListenedCoinCounterTakesPresses) {
  yolkrise::testing::GameSession game([] { yolkrise::LevelProgressionService::SetCurrentClassicLevel(3); });
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  auto* hud = game.World().FindObjectOfType<GameplayUIController>(true);
  ASSERT_NE(hud, nullptr);
  const engine::Transform* coins = hud->GetGameObject().GetTransform().Find("Coins");
  ASSERT_NE(coins, nullptr);
  auto* button = coins->GetGameObject().GetComponent<engine::ui::Button>();
  button->OnClick().AddListener([] {});
  yolkrise::GameFlowManager::HandleStartButtonPressed(true);
  game.StepSeconds(0.5);
  ASSERT_TRUE(hud->GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(button->Interactable());
}

}  // namespace
