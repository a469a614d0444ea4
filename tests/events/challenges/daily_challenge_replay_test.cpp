// A daily challenge played, lost and played again in one session, only through what the player
// taps: the title's challenge banner, its play button, the game over's revive and way home. Each
// death must show the game over again, counting the keys of every run so far.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/buddy_rescue_daily_challenge_progression_data.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/skinnable_object.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "events/popups/title_banners.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "tests/support/headless_game.hpp"

namespace {

using yolkrise::GameFlowManager;

std::string ChallengeReplaySceneName(engine::World& world) {
  const engine::SceneInfo* scene = world.FindScene(world.ActiveScene());
  return scene ? scene->name : std::string{};
}

// A tap on a shown control, as the event system delivers it.
::testing::AssertionResult ChallengeReplayTap(engine::GameObject* control, const char* what) {
  if (!control || !control->ActiveInHierarchy()) return ::testing::AssertionFailure() << what << " is not shown";
  auto* button = control->GetComponent<engine::ui::Button>();
  if (!button) return ::testing::AssertionFailure() << what << " is no button";
  if (!button->IsInteractable()) return ::testing::AssertionFailure() << what << " does not take taps";
  button->OnPointerClick({});
  return ::testing::AssertionSuccess();
}

engine::GameObject* ChallengeReplayChild(engine::Component* owner, const char* path) {
  engine::Transform* child = owner ? owner->GetTransform().Find(path) : nullptr;
  return child ? &child->GetGameObject() : nullptr;
}

// The challenge scene's own title: its tap-to-start starts the run.
::testing::AssertionResult ChallengeReplayTapToStart(yolkrise::testing::HeadlessGame& game) {
  yolkrise::BaseUIController* title = GameFlowManager::GameScene() ? GameFlowManager::GameScene()->TitleScreenUIController() : nullptr;
  if (!game.StepUntil([&] {
        engine::GameObject* tap = ChallengeReplayChild(title, "Main/TapToStart");
        return tap && tap->ActiveInHierarchy() && yolkrise::InputUtility::IsInputEnabled();
      }, 5.0))
    return ::testing::AssertionFailure() << "the challenge shows no tap to start";
  auto result = ChallengeReplayTap(ChallengeReplayChild(title, "Main/TapToStart"), "the title's tap to start");
  if (!result) return result;
  game.StepSeconds(0.3);
  if (yolkrise::GameStateUtility::State != yolkrise::GameState::InGame) return ::testing::AssertionFailure() << "the run did not start";
  return ::testing::AssertionSuccess();
}

// A returning player with a buddy to rescue: the tutorial done, a level finished, the day's
// buddy's rule known (rules come with the remote configuration) and the title shown anew.
void ChallengeReplayReturningPlayer(yolkrise::testing::HeadlessGame& game) {
  if (yolkrise::BasicsTutorialManager* tutorial = yolkrise::BasicsTutorialManager::Manager()) tutorial->CompleteTutorial();
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
  auto rule = std::make_shared<yolkrise::SkinUnlockRule>();
  rule->SetRuleID("player.duck");
  rule->RuleType = yolkrise::SkinUnlockRuleType::BeatDailyChallenge;
  rule->RequiredProgress = 1;
  auto skin = std::make_shared<vantrel::runtime::SkinnableObject>();
  skin->SetSkinKey("player.duck");
  rule->SetRewards({skin});
  yolkrise::SkinUnlockRuleService::AddRule(rule);
  yolkrise::SkinUnlockRuleService::GenerateSubBuckets();
  auto& record = *yolkrise::SaveFileAccessor::BuddyRescueProgressionData();
  record.CurrentDailyChallengeSkin = "player.duck";
  record.TotalKeysCollected = 12;
  record.CurrentKeyRequirement = 50;
  yolkrise::SaveFileAccessor::SaveChanges();
  engine::SceneManager::Find()->LoadScene("GameScene");
  game.StepSeconds(0.5);
}

TEST(DailyChallengeReplay, EveryDeathAfterAReviveOrAFlightHomeShowsTheGameOverWithTheKeysSoFar) {
  yolkrise::testing::HeadlessGame game;
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  yolkrise::SharedAppConfig::LocalConfig()->GameConfig.BuddyRescueKeyProbabilityInPercent = 0;
  ChallengeReplayReturningPlayer(game);
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    // The title's challenge banner -> play, after its video.
    yolkrise::DailyChallengeBannerController* banner = nullptr;
    ASSERT_TRUE(game.StepUntil([&] {
      banner = game.World().FindObjectOfType<yolkrise::DailyChallengeBannerController>();
      return ChallengeReplaySceneName(game.World()) == "GameScene" && banner && banner->GetGameObject().ActiveInHierarchy() &&
             banner->PlayButton() && banner->PlayButton()->IsInteractable() && yolkrise::InputUtility::IsInputEnabled();
    }, 20.0)) << "the title offers no challenge";
    ASSERT_TRUE(ChallengeReplayTap(&banner->PlayButton()->GetGameObject(), "the banner's play button"));
    ASSERT_TRUE(game.StepUntil([&] {
      return ChallengeReplaySceneName(game.World()) == "EndlessScene" && GameFlowManager::GameScene() && yolkrise::InputUtility::IsInputEnabled();
    }, 40.0)) << "the challenge never opened";
    EXPECT_EQ(GameFlowManager::CurrentGameType(), yolkrise::GameType::DailyChallenge);
    // Play: one key taken, then the bird dies.
    ASSERT_TRUE(ChallengeReplayTapToStart(game));
    yolkrise::BuddyRescueKeyCollectedMessage::NotifyObservers(0.0f, 0.0f);
    ASSERT_NE(GameFlowManager::Player(), nullptr);
    GameFlowManager::Player()->HandlePlayerDeath();
    yolkrise::BaseUIController* over = nullptr;
    ASSERT_TRUE(game.StepUntil([&] {
      over = GameFlowManager::GameScene() ? GameFlowManager::GameScene()->GameOverUIController() : nullptr;
      return over && over->GetGameObject().ActiveInHierarchy();
    }, 5.0)) << "no game over";
    game.StepSeconds(0.5);
    engine::GameObject* count = ChallengeReplayChild(over, "Panel/Scores/KeysCount");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->ActiveInHierarchy());
    EXPECT_EQ(count->GetComponent<engine::ui::Text>()->GetText(), std::to_string(12 + run) + "/50");
    if (run == 2) {
      // The game over's other road: a revive (after its video), then a second death in the
      // same game, whose game over shows again.
      ASSERT_TRUE(ChallengeReplayTap(ChallengeReplayChild(over, "Panel/Revive"), "the game over's revive"));
      ASSERT_TRUE(game.StepUntil([&] {
        return yolkrise::GameStateUtility::State == yolkrise::GameState::Idle && GameFlowManager::GameScene() &&
               !GameFlowManager::GameScene()->GameOverUIController()->GetGameObject().ActiveInHierarchy();
      }, 40.0)) << "the bird never came back";
      ASSERT_EQ(ChallengeReplaySceneName(game.World()), "EndlessScene") << "revived in the challenge";
      ASSERT_EQ(GameFlowManager::GameScene()->GameOverUIController(), over);
      ASSERT_TRUE(ChallengeReplayTapToStart(game));
      GameFlowManager::Player()->HandlePlayerDeath();
      ASSERT_TRUE(game.StepUntil([&] { return over->GetGameObject().ActiveInHierarchy(); }, 5.0)) << "no game over after the revive";
      game.StepSeconds(0.5);
      EXPECT_EQ(count->GetComponent<engine::ui::Text>()->GetText(), std::to_string(12 + run) + "/50");
    }
    // Home, to the title of the game scene.
    ASSERT_TRUE(ChallengeReplayTap(ChallengeReplayChild(over, "Panel/Restart"), "the game over's way home"));
    ASSERT_TRUE(game.StepUntil([&] { return ChallengeReplaySceneName(game.World()) == "GameScene" && GameFlowManager::GameScene(); }, 10.0))
        << "never home";
    EXPECT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::Idle);
  }
}

}  // namespace
