#include <gtest/gtest.h>

#include <vector>

#include "core/facades/preregistration_manager.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "services/online/preregistration/app_download_banner.hpp"
#include "services/online/preregistration/preregistration_manager_component.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/screen_world.hpp"

namespace {

using yolkrise::PreregistrationManager;
using yolkrise::PreregistrationManagerComponent;

// The skin rules' pre-register step; whether the "given" flag was already stored each time.
struct PreregisterRuleRecorder final : yolkrise::ISkinUnlockProgress {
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
  PreregistrationRewardTest() { yolkrise::SkinUnlockProgressTracker::Register(&rules); }
  ~PreregistrationRewardTest() override { yolkrise::SkinUnlockProgressTracker::Register(nullptr); }

  void StartGame(bool tutorialDone) {
    if (tutorialDone) vantrel::SettingsStoreUtility::SetBool(yolkrise::BasicsTutorialManager::kSettingsKey, true);
    screens.world.CreateGameObject("Tutorial").AddComponent<yolkrise::BasicsTutorialManager>();
    screens.world.CreateGameObject("Preregistration").AddComponent<PreregistrationManagerComponent>();
    screens.Step();
  }
  bool Given() const { return vantrel::SettingsStoreUtility::GetBool(PreregistrationManagerComponent::kRewardGivenKey, false); }

  yolkrise::testing::PersistentSandbox sandbox;
  yolkrise::testing::ScreenWorld screens;
  PreregisterRuleRecorder rules;
};

TEST_F(PreregistrationRewardTest, TheRewardIsGrantedOnceAfterTheTutorialWithTheRulesSavedBeforeTheFlag) {
  StartGame(true);
  EXPECT_TRUE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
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
  screens.config->EnableFeatures.PreRegisterReward = false;
  EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  EXPECT_FALSE(Given());
  EXPECT_TRUE(rules.flagStoredAtGrant.empty());
  // Switched on later, the reward still comes.
  screens.config->EnableFeatures.PreRegisterReward = true;
  EXPECT_TRUE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  EXPECT_EQ(rules.flagStoredAtGrant.size(), 1u);
}

TEST_F(PreregistrationRewardTest, WithoutAManagerOrATutorialThereIsNoReward) {
  EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  screens.world.CreateGameObject("Preregistration").AddComponent<PreregistrationManagerComponent>();
  screens.Step();
  EXPECT_FALSE(PreregistrationManager::TryShowingPreRegistrationRewardPopup());
  EXPECT_FALSE(Given());
}

}  // namespace
