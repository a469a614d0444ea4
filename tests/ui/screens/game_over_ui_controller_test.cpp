// The shipped game-over screen, switched on as the game flow switches it after a death.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "core/facades/live_event_mission_service.hpp"
#include "core/persistence/persistence_manager_component.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/screen_world.hpp"
#include "tests/support/scripted_ads.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/game_over/game_over_ui_controller.hpp"
#include "ui/screens/screen_tuning.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::PlayerDeathFlow;
using yolkrise::GameOverUIController;
using yolkrise::GameType;

// Loads the real prefab into a screen world with scripted adverts. Tests set the game type and
// configuration, call Die, and then read the screen by object paths below root.
class GameOverScreen : public ::testing::Test {
 protected:
  engine::GameObject* Find(const char* path) const { return yolkrise::testing::ScreenWorld::Find(*root, path); }
  bool Shown(const char* path) const { return yolkrise::testing::ScreenWorld::Shown(*root, path); }
  std::string TextOf(const char* path) const { return yolkrise::testing::ScreenWorld::TextOf(*root, path); }
  GameOverScreen() {
    // The game type is static and several tests change it, so every test starts from Normal.
    GameFlowManager::SetGameType(GameType::Normal);
    world.config->GameConfig.SkipLevelInterval = 3;
    root = &world.Load("Prefabs/Screens/GameOver", false);
    screen = root->GetComponent<GameOverUIController>();
  }

  // A death as the game flow reports it, then the screen switched on.
  void Die() {
    // Switched off first, so each further death switches the screen on anew. The death is handled
    // while it is off, so the counts are up to date when the screen reads them.
    root->SetActive(false);
    PlayerDeathFlow::HandlePlayerDeath();
    root->SetActive(true);
    world.Step();
  }
  // Larger values are higher up, so a lowered panel gives a smaller number.
  float PanelY() const { return Find("Panel/Scores")->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().y; }

  yolkrise::testing::ScreenWorld world;
  yolkrise::testing::ScriptedAds ads;
  engine::GameObject* root = nullptr;
  GameOverUIController* screen = nullptr;
};

TEST_F(GameOverScreen, TheSkipReplacesTheReviveExactlyOnTheDeathThatReachesTheInterval) {
  ASSERT_NE(screen, nullptr);
  // With an interval of 3, deaths 1 and 2 offer the revive, death 3 the skip, and death 4 the
  // revive again. Going one past the interval shows that the skip is not kept.
  for (int death = 1; death <= 4; ++death) {
    Die();
    EXPECT_EQ(Shown("Panel/SkipLevel"), death == 3) << death;
    EXPECT_EQ(Shown("Panel/Revive"), death != 3) << death;
  }
  EXPECT_EQ(TextOf("Panel/Revive/Label"), "Revive");
}

TEST_F(GameOverScreen, AnIntervalOfZeroOrLessNeverOffersTheSkip) {
  // Both values turn the skip off, and zero must not be taken as an interval that every death
  // reaches.
  for (const int interval : {0, -1}) {
    world.config->GameConfig.SkipLevelInterval = interval;
    Die();
    EXPECT_FALSE(screen->CanOfferSkipLevel()) << interval;
    EXPECT_FALSE(Shown("Panel/SkipLevel")) << interval;
  }
}

TEST_F(GameOverScreen, WithoutOffersTheScorePanelSitsAFifthOfItsHeightLower) {
  Die();
  // Measured while an advert is available, so this is the panel's normal place.
  const float home = PanelY();
  // Without a rewarded advert there is no revive, and this second death is short of the interval
  // of 3, so there is no skip either.
  ads.rvAvailable = false;
  Die();
  EXPECT_FALSE(Shown("Panel/Revive"));
  const float height = Find("Panel/Scores")->GetComponent<engine::ui::RectTransform>()->SizeDelta().y;
  // A panel 300 high, for example, would sit 60 lower.
  EXPECT_FLOAT_EQ(PanelY(), home - 0.2f * height);
  ads.rvAvailable = true;
  Die();
  // The shift is taken from the normal place and undone when an offer returns; it must not add up
  // over deaths.
  EXPECT_FLOAT_EQ(PanelY(), home);
}

TEST_F(GameOverScreen, AMiniGameShowsTheKillsAndTheirCoins) {
  GameFlowManager::SetGameType(GameType::MiniGame);
  world.config->GameConfig.MiniGameEnemyKillCoinReward = 5;
  // Nine enemies met and four shot, at 5 coins each, give "4 of 9" and 20 coins.
  for (int i = 0; i < 9; ++i) GameFlowManager::IncreaseEncounteredEnemyCount();
  for (int i = 0; i < 4; ++i) GameFlowManager::HandleEnemyDeathForMiniGameIfNeeded({});
  Die();
  EXPECT_EQ(TextOf("Panel/Scores/EnemiesShot"), "Shot 4 of 9");
  EXPECT_EQ(TextOf("Panel/Scores/Coins"), "<sprite=0> 20");
  EXPECT_FALSE(Shown("Panel/Scores/CurrentScore"));
  EXPECT_FALSE(Shown("Panel/Scores/KeysCount"));
}

TEST_F(GameOverScreen, MiniGameCoinsNeverOverflowNorGoNegative) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t kills, perKill, coins;
  };
  // 70000 x 70000 is 4,900,000,000, beyond the 32-bit maximum of 2,147,483,647, so the result
  // stops at that maximum. A negative reward, 3 x -5, gives 0 instead of -15.
  for (const Case& c : {Case{4, 5, 20}, Case{0, 5, 0}, Case{kMax, 2, kMax}, Case{70000, 70000, kMax}, Case{3, -5, 0}})
    EXPECT_EQ(yolkrise::MiniGameKillCoins(c.kills, c.perKill), c.coins) << c.kills << " x " << c.perKill;
}

TEST_F(GameOverScreen, ADailyChallengeFliesHomeAndShowsOnlyTheFirstCage) {
  GameFlowManager::SetGameType(GameType::DailyChallenge);
  Die();
  EXPECT_EQ(TextOf("Panel/Title"), "Nice try!");
  EXPECT_EQ(TextOf("Panel/Restart/Label"), "Fly home");
  // The prefab has several cages, and a daily challenge leaves just the first one on.
  EXPECT_TRUE(Shown("CagedItems/Item0"));
  EXPECT_FALSE(Shown("CagedItems/Item1"));
  EXPECT_FALSE(Shown("CagedItems/Item2"));
  EXPECT_TRUE(Shown("SpeechBubble"));
  EXPECT_TRUE(Shown("Panel/Scores/KeysCount"));
  EXPECT_FALSE(Shown("Panel/SkipLevel"));
  // No skin is found in this world. The screen logs that and still fills in everything checked
  // above.
  EXPECT_TRUE(world.log.Contains(GameOverUIController::kSkinNotFoundLine));
}

// A live event whose assets are in, with its mission three keys into ten.
struct KeyMission : yolkrise::ILiveEventManager, yolkrise::ILiveEventMissions {
  // One object answers for both services, which keep its address, so the destructor takes it out
  // of both.
  KeyMission() {
    yolkrise::LiveEventService::Register(this);
    yolkrise::LiveEventMissionService::Register(this);
  }
  ~KeyMission() override {
    yolkrise::LiveEventService::Register(nullptr);
    yolkrise::LiveEventMissionService::Register(nullptr);
  }
  bool IsActive() const override { return true; }
  bool AssetsReady() const override { return true; }
  void OnPlayerLayEgg() override {}
  void OnPlayerPerfectLanding() override {}
  // Builds the same mission on every call, three keys of ten, whatever happens in the game.
  std::optional<yolkrise::LiveEventMission> CurrentActiveMission() const override {
    yolkrise::LiveEventMission mission;
    mission.MissionType = yolkrise::LiveEventMission::CollectBuddyRescueKey;
    mission.CurrentProgress = 3;
    mission.RequiredProgress = 10;
    return mission;
  }
};

TEST_F(GameOverScreen, AChallengeCountsItsKeysInItsOwnForm) {
  yolkrise::testing::PersistentSandbox sandbox;
  auto& persistence = world.world.CreateGameObject("Persistence").AddComponent<yolkrise::PersistenceManagerComponent>();
  // The routine gets a frame to load the save record before the test changes it.
  persistence.StartRoutine(persistence.InitialiseComponent());
  world.Step();
  yolkrise::SaveFileAccessor::SaveWithChanges([](yolkrise::SaveFile& save) {
    save.BuddyRescueProgressionData.TotalKeysCollected = 12;
    save.BuddyRescueProgressionData.CurrentKeyRequirement = 50;
  });
  // Has to live through the whole loop, since it is registered only while it exists.
  const KeyMission event;
  struct Case {
    GameType type;
    const char* count;
  };
  // The daily challenge takes its count from the save, "12/50", and the live event from its
  // mission, "3 / 10" with spaces. The different numbers show which source was read.
  for (const Case& c : {Case{GameType::DailyChallenge, "12/50"}, Case{GameType::LiveEventChallenge, "3 / 10"}}) {
    GameFlowManager::SetGameType(c.type);
    Die();
    EXPECT_TRUE(Shown("Panel/Scores/KeysCount"));
    EXPECT_EQ(TextOf("Panel/Scores/KeysCount"), c.count);
    EXPECT_EQ(TextOf("Panel/Scores/KeysLabel"), "Keys collected");
  }
}

TEST_F(GameOverScreen, TheRestartTextFadesInAfterHalfASecondOutsideChallenges) {
  Die();
  auto* text = Find("Panel/Restart/Label")->GetComponent<engine::ui::Graphic>();
  // Just past the half-second wait, the fade has barely begun, so the text is still nearly
  // transparent. After 1.35 s in all it has to be fully opaque.
  world.StepSeconds(0.55);
  EXPECT_LT(text->Alpha(), 0.2f);
  world.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
}

TEST_F(GameOverScreen, Screenshot) {
  Die();
  // Die has already switched the screen on, so it is switched off, given its score and high-score
  // mark, and switched on again to show them.
  root->SetActive(false);
  screen->SetCurrentScore(1840);
  screen->SetHasNewHighScore(true);
  root->SetActive(true);
  // Longer than the wait and fade of the restart text, so the picture has it at full strength.
  world.StepSeconds(1.5);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "yolkrise_game_over.png";
  ASSERT_TRUE(world.SaveScreenshot(file));
  // Passes if the file can be read back as a picture; its pixels are not compared.
  ASSERT_TRUE(yolkrise::testing::PngImage::Load(file));
}

}  // namespace
