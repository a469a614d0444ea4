// The shipped level-end screens, switched on as the game flow switches them after a win.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/object/game_object.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/screen_world.hpp"
#include "tests/support/scripted_ads.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/level_end/level_end_ui_controller.hpp"
#include "ui/screens/level_end/level_end_ui_mini_game_controller.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::GameType;

// These tests load a level-end screen under a chosen game type and check which controls it offers,
// what its texts say and what it pays. Show sets the type, loads the prefab, steps once and points
// root at the new screen, which the path helpers then search. Whatever a screen reads on opening,
// such as kill counts, has to be set before Show, or the screen has to be switched off and on
// again. A test that shows a second screen switches the first one off beforehand.
class LevelEndScreens : public ::testing::Test {
 protected:
  engine::GameObject* Find(const char* path) const { return yolkrise::testing::ScreenWorld::Find(*root, path); }
  bool Shown(const char* path) const { return yolkrise::testing::ScreenWorld::Shown(*root, path); }
  std::string TextOf(const char* path) const { return yolkrise::testing::ScreenWorld::TextOf(*root, path); }
  engine::GameObject& Show(const char* prefab, GameType type) {
    GameFlowManager::SetGameType(type);
    root = &world.Load(prefab);
    world.Step();
    return *root;
  }

  yolkrise::testing::ScreenWorld world;
  yolkrise::testing::ScriptedAds ads;
  engine::GameObject* root = nullptr;
};

TEST_F(LevelEndScreens, AChallengeHidesTheBonusTheNextLevelAndTheProgressionAndOffersContinue) {
  for (const GameType type : {GameType::DailyChallenge, GameType::LiveEventChallenge}) {
    Show("Prefabs/Screens/LevelEnd", type);
    EXPECT_FALSE(Shown("Panel/Bonus"));
    EXPECT_FALSE(Shown("Panel/Next"));
    EXPECT_FALSE(Shown("Panel/Progression/Row"));
    EXPECT_TRUE(Shown("Panel/Continue"));
    EXPECT_TRUE(root->GetComponent<yolkrise::LevelEndUIController>()->AreButtonsInteractable());
    root->SetActive(false);
  }
}

TEST_F(LevelEndScreens, ANormalWinOffersTheBonusWhileAVideoIsAvailable) {
  Show("Prefabs/Screens/LevelEnd", GameType::Normal);
  EXPECT_TRUE(Shown("Panel/Bonus"));
  EXPECT_TRUE(Shown("Panel/Next"));
  EXPECT_FALSE(Shown("Panel/Continue"));
  EXPECT_EQ(TextOf("Panel/Bonus/Label"), "Watch: <sprite=0> +100");
  root->SetActive(false);
  // Availability is changed while the screen is off, so that switching it on makes it decide about
  // the bonus afresh. No step lies between that and the check.
  ads.rvAvailable = false;
  root->SetActive(true);
  EXPECT_FALSE(Shown("Panel/Bonus"));
}

TEST_F(LevelEndScreens, AMiniGamePaysItsKillsAndOffersToDoubleThem) {
  // Four kills at 5 coins each pay 20, and doubling offers 40. The nine encounters only feed the
  // "4 of 9" line, not the reward.
  world.config->GameConfig.MiniGameEnemyKillCoinReward = 5;
  GameFlowManager::SetGameType(GameType::MiniGame);
  for (int i = 0; i < 9; ++i) GameFlowManager::IncreaseEncounteredEnemyCount();
  for (int i = 0; i < 4; ++i) GameFlowManager::HandleEnemyDeathForMiniGameIfNeeded({});
  Show("Prefabs/Screens/LevelEndMini", GameType::MiniGame);
  auto* screen = root->GetComponent<yolkrise::LevelEndUIMiniGameController>();
  EXPECT_EQ(screen->Reward(), 20);
  EXPECT_EQ(TextOf("Panel/Shots"), "Shot 4 of 9");
  EXPECT_EQ(TextOf("Panel/Collect/Label"), "Collect <sprite=0> 20");
  EXPECT_EQ(TextOf("Panel/Double/Label"), "Watch: <sprite=0> 40");
  // Opening the screen takes the counts and sets them back to zero, so the same kills cannot be
  // paid a second time.
  EXPECT_EQ(GameFlowManager::MiniGameDefeatedEnemyCount(), 0);  // counted once
  EXPECT_EQ(GameFlowManager::EncounteredEnemyCount(), 0);
}

TEST_F(LevelEndScreens, TheMiniGameCoinCountStartsFromZeroWhenMoreWasAddedThanThereIs) {
  Show("Prefabs/Screens/LevelEndMini", GameType::MiniGame);
  // With 30 coins in all and 50 of them added, the count would start from -20; it is held at 0
  // instead. The text still reads 0 just past the middle of the two seconds and reaches 30 by 2.12
  // s.
  root->GetComponent<yolkrise::LevelEndUIMiniGameController>()->AnimateCoinsTextUpdate(30, 50, 2.0f);
  world.StepSeconds(1.02);
  EXPECT_EQ(TextOf("Coins/Text"), "<sprite=0> 0");
  world.StepSeconds(1.1);
  EXPECT_EQ(TextOf("Coins/Text"), "<sprite=0> 30");
}

TEST_F(LevelEndScreens, Screenshots) {
  for (const auto& [prefab, type, file] : {std::tuple{"Prefabs/Screens/LevelEnd", GameType::Normal, "yolkrise_level_end.png"},
                                           std::tuple{"Prefabs/Screens/LevelEndMini", GameType::MiniGame, "yolkrise_level_end_mini.png"}}) {
    // On the first pass no screen is loaded yet and root is null; on the second the previous
    // screen must not show in the picture.
    if (root) root->SetActive(false);
    Show(prefab, type);
    world.StepSeconds(1.2);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / file;
    ASSERT_TRUE(world.SaveScreenshot(path));
    ASSERT_TRUE(yolkrise::testing::PngImage::Load(path));
  }
}

}  // namespace
