// The title's invitation to decorate, once ten levels are won: it shows once, holds the
// skin-unlock popups back while it is up, and its decorate button opens the interior.
#include <gtest/gtest.h>

#include "core/facades/interior_utility.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "interior/screen/interior_popups.hpp"
#include "tests/interior/interior_session.hpp"

namespace {

using yolkrise::InteriorRoomOptInPopupController;
using yolkrise::InteriorUtility;

class InteriorOptIn : public ::testing::Test, protected yolkrise::testing::InteriorSession {
 protected:
  InteriorOptIn()
      : InteriorSession([] {
          yolkrise::LevelProgressionService::SetTotalLevelsFinished(10);
          // The start scene's tutorial has read the settings already: it is told, as at a level end.
          if (yolkrise::BasicsTutorialManager* tutorial = yolkrise::BasicsTutorialManager::Manager()) tutorial->CompleteTutorial();
        }) {}
  InteriorRoomOptInPopupController* ShownOptIn() {
    for (auto* popup : game.World().FindObjectsOfType<InteriorRoomOptInPopupController>())
      if (popup->Popup() && popup->Popup()->IsShowing()) return popup;
    return nullptr;
  }
};

TEST_F(InteriorOptIn, AfterTenWonLevelsTheTitleInvitesOnceAndItsCloseLetsTheHeldPopupsShowAgain) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(game.StepUntil([this] { return ShownOptIn() != nullptr; }, 5.0));
  EXPECT_TRUE(InteriorUtility::IsOptInPopupShowing());
  ShownOptIn()->OnCloseButtonPressed();
  game.StepSeconds(1.0);
  EXPECT_EQ(ShownOptIn(), nullptr);
  EXPECT_FALSE(InteriorUtility::IsOptInPopupShowing());
  EXPECT_FALSE(vantrel::SettingsStoreUtility::GetBool(InteriorRoomOptInPopupController::kDidPressDecorateKey, false));
}

TEST_F(InteriorOptIn, ItsDecorateButtonOpensTheInteriorScene) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(game.StepUntil([this] { return ShownOptIn() != nullptr; }, 5.0));
  ShownOptIn()->OnDecorateButtonPressed();
  EXPECT_FALSE(InteriorUtility::IsOptInPopupShowing());
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool(InteriorRoomOptInPopupController::kDidPressDecorateKey, false));
  EXPECT_TRUE(game.StepUntilScene("InteriorScene", 10.0));
}

}  // namespace
