/*
 * Checks that the pre-registration reward is granted once, and not before the tutorial is done.
 * The tests ask for it through TryShowingPreRegistrationRewardPopup, whose result says whether it
 * was given. The fixture does so in a small world with a recorder in place of the skin rules,
 * which shows whether the flag was stored before or after the grant. The tests on the running game
 * look at the unlocked skins across two sessions that share a data folder, and at the popup as it
 * is drawn in each language and size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/facades/preregistration_manager.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "ui/localisation/localiser.hpp"
#include "core/facades/popup_service.hpp"
#include "services/online/preregistration/app_download_banner.hpp"
#include "services/online/preregistration/preregistration_manager_component.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "tests/support/drawn_texts.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/screen_world.hpp"

namespace {

using yolkrise::PreregistrationManager;
using yolkrise::PreregistrationManagerComponent;

// The skin rules' pre-register step; whether the "given" flag was already stored each time.
struct PreregisterRuleRecorder final : yolkrise::ISkinUnlockProgress {
  // One entry per grant: the size counts the grants, and the value tells whether the flag was
  // already in the store at that moment.
  std::vector<bool> flagStoredAtGrant;
  void Preregister() override {
    flagStoredAtGrant.push_back(
        vantrel::SettingsStoreUtility::GetBool(PreregistrationManagerComponent::kRewardGivenKey, false));
  }
  void LayEgg() override {}
  void PerfectLanding() override {}
  void FeverModeActivated() override {}
  void PlayerScored() override {}
};

class PreregistrationRewardTest : public ::testing::Test {
 protected:
  // The tracker gets a plain pointer to a member. This body runs once the members exist, and the
  // destructor's body while they still do, so the recorder is registered only while it is alive.
  PreregistrationRewardTest() { yolkrise::SkinUnlockProgressTracker::Register(&rules); }
  ~PreregistrationRewardTest() override { yolkrise::SkinUnlockProgressTracker::Register(nullptr); }

  void StartGame(bool tutorialDone) {
    // Stored before the tutorial component exists, so the component finds it however early it
    // looks.
    if (tutorialDone) vantrel::SettingsStoreUtility::SetBool(yolkrise::BasicsTutorialManager::kSettingsKey, true);
    screens.world.CreateGameObject("Tutorial").AddComponent<yolkrise::BasicsTutorialManager>();
    screens.world.CreateGameObject("Preregistration").AddComponent<PreregistrationManagerComponent>();
    screens.Step();
  }
  bool Given() const { return vantrel::SettingsStoreUtility::GetBool(PreregistrationManagerComponent::kRewardGivenKey, false); }

  // Declared first, so it is set up before the world and outlives it.
  yolkrise::testing::PersistentSandbox sandbox;
  yolkrise::testing::ScreenWorld screens;
  PreregisterRuleRecorder rules;
};

TEST_F(PreregistrationRewardTest, TheRewardIsGrantedOnceAfterTheTutorialWithTheRulesSavedBeforeTheFlag) {
  StartGame(true);
  EXPECT_TRUE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  // The braces make a list of one element, false. The comparison therefore shows two things: there
  // was a single grant, and the flag was not yet stored while the rules ran.
  EXPECT_EQ(rules.flagStoredAtGrant, std::vector<bool>{false}) << "a kill before the flag grants again, never loses";
  EXPECT_TRUE(Given());
  EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  sandbox.Restart();
  EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup()) << "the flag outlives the run";
  EXPECT_EQ(rules.flagStoredAtGrant.size(), 1u);
}

TEST_F(PreregistrationRewardTest, NothingIsGivenOrStoredWhileTheTutorialIsDueOrTheSwitchIsOff) {
  StartGame(false);
  EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  EXPECT_FALSE(Given());
  yolkrise::BasicsTutorialManager::Manager()->CompleteTutorial();
  // The tutorial is complete by now, so the refusal that follows comes from the switch alone.
  screens.config->EnableFeatures.PreRegisterReward = false;
  EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  EXPECT_FALSE(Given());
  EXPECT_TRUE(rules.flagStoredAtGrant.empty());
  // Switched on later, the reward still comes.
  screens.config->EnableFeatures.PreRegisterReward = true;
  EXPECT_TRUE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  EXPECT_EQ(rules.flagStoredAtGrant.size(), 1u);
}

// StartGame is not used here: the first request meets a world without a manager, the second one
// with a manager but no tutorial component. A missing tutorial counts as a reason to wait, not as
// a finished one.
TEST_F(PreregistrationRewardTest, WithoutAManagerOrATutorialThereIsNoReward) {
  EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  screens.world.CreateGameObject("Preregistration").AddComponent<PreregistrationManagerComponent>();
  screens.Step();
  EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  EXPECT_FALSE(Given());
}

}  // namespace

namespace {

// The running game: the store visit after the tutorial gives the pre-register skin, and a game
// killed right after still has it on the next start, and gives it no second time.
TEST(PreregistrationRewardGame, TheSkinIsOwnedOnceAfterTheTutorialAndSurvivesAKill) {
  // Declared outside the block, so the folder outlives the first session and the second one starts
  // from what was written there.
  yolkrise::testing::TempDir data;
  {
    yolkrise::testing::GameSession game({}, data.Path());
    ASSERT_TRUE(game.StepUntilScene("GameScene", 30.0));
    ASSERT_NE(yolkrise::BasicsTutorialManager::Manager(), nullptr);
    // Asked rather than assumed: the refusal can only be checked while the tutorial is due.
    if (yolkrise::BasicsTutorialManager::Manager()->ShouldShowTutorial()) {
      EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup()) << "not while the tutorial is due";
      yolkrise::BasicsTutorialManager::Manager()->CompleteTutorial();
    }
    const auto owned = yolkrise::SkinProgressionService::GetUnlockedPlayerSkins().value_or(std::vector<std::string>{});
    // Rules out a bird that was owned beforehand; otherwise the count of 1 after the grant would
    // prove nothing.
    ASSERT_EQ(std::count(owned.begin(), owned.end(), "player.parrot"), 0);
    EXPECT_TRUE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
    const auto after = yolkrise::SkinProgressionService::GetUnlockedPlayerSkins().value_or(std::vector<std::string>{});
    EXPECT_EQ(std::count(after.begin(), after.end(), "player.parrot"), 1);
    // Gone here without a word: no pause, no quit, no save of its own.
  }
  yolkrise::testing::GameSession next({}, data.Path());
  ASSERT_TRUE(next.StepUntilScene("GameScene", 30.0));
  const auto owned = yolkrise::SkinProgressionService::GetUnlockedPlayerSkins().value_or(std::vector<std::string>{});
  // Exactly one: none would mean the grant was lost with the first session, two that the skin was
  // given again.
  EXPECT_EQ(std::count(owned.begin(), owned.end(), "player.parrot"), 1);
  EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
}

// The thank-you popup in the running game shows the rewarded bird and its egg, its texts
// inside their boxes, in both languages at the phone's and a small window's sizes.
TEST(PreregistrationRewardPopup, ShowsTheRewardedBirdAndItsEggInEveryLanguageAndSize) {
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 720}, {800, 600}}) {
    yolkrise::testing::HeadlessGame game;
    game.DrawAt(width, height);
    ASSERT_TRUE(game.ReachTitleWithAdverts());
    for (const char* language : {"en", "pt-br"}) {
      const std::string name = std::string(language) + "_" + std::to_string(width) + "x" + std::to_string(height);
      SCOPED_TRACE(name);
      yolkrise::Localiser::AddCurrentlyAvailableLanguages();
      yolkrise::Localiser::SetCurrentLanguage(language);
      yolkrise::PopupService::ShowPopupWithName("PreRegistrationReward");
      game.StepSeconds(1.0);
      // The search needs the instance's name with its (Clone) suffix, while showing and hiding go
      // by the bare name.
      engine::GameObject* popup = game.World().FindGameObject("PreRegistrationReward(Clone)");
      ASSERT_NE(popup, nullptr);
      for (const char* preview : {"Panel/Previews/BirdBox/Bird", "Panel/Previews/EggBox/Egg"}) {
        SCOPED_TRACE(preview);
        const engine::Transform* found = popup->GetTransform().Find(preview);
        ASSERT_NE(found, nullptr);
        const auto* image = found->GetGameObject().GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->GetSprite()) << "the skin's picture was loaded";
        EXPECT_TRUE(image->IsActiveAndEnabled());
      }
      const auto drawn = yolkrise::testing::DrawnTexts::Collect(popup);
      EXPECT_GE(drawn.shown.size(), 4u);
      // The message is only evaluated when the check fails, and then the list has a first entry to
      // name.
      EXPECT_TRUE(drawn.spilling.empty()) << drawn.spilling.front();
      ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() /
                                  ("yolkrise_preregistration_popup_" + name + ".png")));
      // Closed and given a second to go before the next language opens it, so that the search by
      // name does not meet the popup of the round before.
      yolkrise::PopupService::HidePopupWithName("PreRegistrationReward", true);
      game.StepSeconds(1.0);
    }
  }
}

}  // namespace
