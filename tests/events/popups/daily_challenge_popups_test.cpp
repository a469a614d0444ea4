// The daily challenge's popups in the whole game: the time-out popup's layouts for the number
// of expired buddies and the skin the player goes back to, the challenge popup's play button
// by purchase, and pictures of both in both languages at two window sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/skin_progression_data.hpp"
#include "engine/ui/popup.hpp"
#include "engine/ui/text.hpp"
#include "events/popups/daily_challenge_popups.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "tests/events/popups/popup_session.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::DailyChallengePopupController;
using yolkrise::DailyChallengeTimeOutPopupController;
using yolkrise::testing::GameSession;

// The previews are set up on the created popup before it is shown, so it appears with its layout
// already chosen. The result is null if the popup cannot be had or lacks this controller, and
// callers must check for that.
DailyChallengeTimeOutPopupController* DailyPopupsTimeOut(std::vector<std::string> ruleIds) {
  engine::ui::Popup* popup = yolkrise::PopupService::GetPopup(DailyChallengeTimeOutPopupController::kPopupName);
  if (!popup) return nullptr;
  auto* view = popup->GetGameObject().GetComponent<DailyChallengeTimeOutPopupController>();
  if (view) view->SetUpSkinPreviews(ruleIds);
  yolkrise::PopupService::ShowCreatedPopup(popup, true);
  return view;
}

// The first part goes through the layouts by number of expired buddies; the second needs no popup
// and changes only the saved skin between its checks.
TEST(DailyChallengePopupsInGame, TheTimeOutPopupShowsNothingSoloDuoOrTrioAndTheSkinToGoBackToIsOneThatExists) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  struct Case {
    std::vector<std::string> rules;
    int icons;
    bool onlyOne;
  };
  const std::vector<std::string> five{"player.robin", "player.penguin", "player.duck", "player.robot", "player.toucan"};
  // The icons stop at three: five expired buddies still show 3. The "only one left" part belongs
  // to exactly one buddy, so it must be hidden for none as well as for two or more.
  const Case cases[] = {{{}, 0, false}, {{"player.robin"}, 1, true}, {{"player.robin", "player.duck"}, 2, false}, {five, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules.size());
    DailyChallengeTimeOutPopupController* view = DailyPopupsTimeOut(c.rules);
    ASSERT_NE(view, nullptr);
    game.StepSeconds(0.5);
    EXPECT_EQ(view->ShownIconCount(), c.icons);
    EXPECT_EQ(view->OnlyOneLeftShown(), c.onlyOne);
    // Each case closes its popup and waits for it to go. Otherwise the search for a remaining
    // popup would find this one, and the next case would start with it still open.
    view->OnCloseButtonPressed();
    game.StepSeconds(1.0);
    EXPECT_EQ(game.World().FindObjectOfType<DailyChallengeTimeOutPopupController>(), nullptr) << "closed";
  }
  struct Wear {
    const char* saved;
    const char* worn;
  };
  // A saved skin is worn again only if it exists: "player.robin" comes back as itself, while the
  // unknown "player.nosuchskin" gives way to "player.chicken".
  const Wear wears[] = {{"", "player.chicken"}, {"player.nosuchskin", "player.chicken"}, {"player.robin", "player.robin"}};
  for (const Wear& w : wears) {
    // Written straight into the loaded save data; the function asked next is static and reads its
    // answer from there.
    yolkrise::SaveFileAccessor::SkinProgressionData()->RecentEquippedFullUnlockSkin = w.saved;
    EXPECT_EQ(DailyChallengeTimeOutPopupController::SkinToWearAfterTimeOut(), w.worn) << "saved \"" << w.saved << "\"";
  }
}

// The order of the rounds matters: the purchase added in the second round is never taken back, so
// the round without it has to come first.
TEST(DailyChallengePopupsInGame, ThePlayButtonReadsByPurchaseAndIsPlayableWhileTheChallengeIs) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  for (bool bought : {false, true}) {
    SCOPED_TRACE(bought);
    if (bought) yolkrise::SaveFileAccessor::BoughtIAP()->Products.push_back({"remove_ads", true});
    ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(DailyChallengePopupController::kPopupName));
    game.StepSeconds(0.8);
    auto* popup = game.World().FindObjectOfType<DailyChallengePopupController>();
    ASSERT_NE(popup, nullptr);
    // Compared with the challenge's own answer rather than a fixed value, so the check holds
    // whether or not the challenge can be played at the moment.
    EXPECT_EQ(popup->PlayButton()->Interactable(), yolkrise::DailyChallengeUtility::IsEnabled());
    std::vector<std::string> shown;
    // All texts under the popup are gathered and searched by value, so the checks do not depend on
    // where a label sits.
    for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) shown.push_back(text->GetText());
    // The whole text must match, so "Watch & play" is not taken for "Play" in the round with the
    // purchase.
    EXPECT_NE(std::find(shown.begin(), shown.end(), bought ? "Play" : "Watch & play"), shown.end());
    // The expected count is put together from the save file, collected first and required second,
    // so it stays right whatever the session's numbers are.
    const std::string keys = std::to_string(yolkrise::SaveFileAccessor::NumberOfKeysCollected()) + "/" +
                             std::to_string(yolkrise::SaveFileAccessor::NumberOfKeysRequired());
    EXPECT_NE(std::find(shown.begin(), shown.end(), keys), shown.end());
    popup->OnCloseButtonPressed();
    // The old popup must be gone before the next round, or the search by type could return it
    // instead of the new one.
    game.StepSeconds(1.0);
  }
}

TEST(DailyChallengePopupsInGame, PicturesInBothLanguagesAtTwoSizes) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  using yolkrise::testing::popups::Shot;
  // Each shot is a name with one function that opens the popup and one that closes it again, so
  // that a picture starts without the popup of the one before.
  std::vector<Shot> shots{{"popup_DailyChallenge",
                           [&] {
                             ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(DailyChallengePopupController::kPopupName));
                             game.StepSeconds(0.8);
                           },
                           [&] {
                             yolkrise::PopupService::HidePopupWithName(DailyChallengePopupController::kPopupName, true);
                             game.StepSeconds(0.5);
                           }}};
  // The lambdas are only stored here and run later inside TakePictures, so this pointer has to
  // live outside the loop. The opening one fills it and the closing one reads it.
  DailyChallengeTimeOutPopupController* view = nullptr;
  // The count is captured by value because the loop variable no longer exists when the lambdas
  // run. It must not exceed 3, the size of the list it is taken from.
  for (long count : {1L, 3L})
    shots.push_back({"popup_DailyChallengeTimeOut_" + std::to_string(count),
                     [&game, &view, count] {
                       const std::vector<std::string> all{"player.robin", "player.penguin", "player.duck"};
                       // Takes the first count names: 1 gives the robin alone, 3 gives all three,
                       // which are the solo and trio layouts.
                       view = DailyPopupsTimeOut({all.begin(), all.begin() + count});
                       game.StepSeconds(0.8);
                     },
                     [&game, &view] {
                       ASSERT_NE(view, nullptr);
                       view->OnCloseButtonPressed();
                       game.StepSeconds(1.0);
                     }});
  yolkrise::testing::popups::TakePictures(game, shots);
}

}  // namespace
