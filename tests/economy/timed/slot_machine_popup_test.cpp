// The "SlotMachine" popup in the running game: its rows roll and stop on the paid reward, its
// buttons follow the machine, and no state of the machine leaves the player stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/facades/coin_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "economy/coins/animated_coin.hpp"
#include "economy/timed/slot_machine_popup_controller.hpp"
#include "engine/input/key_code.hpp"
#include "engine/math/random.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/text.hpp"
#include "tests/economy/timed/slot_machine_session.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/scripted_ads.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/screens/level_end/level_end_ui_controller.hpp"

namespace {

using yolkrise::SlotMachinePopupController;
using yolkrise::SlotMachineState;
using yolkrise::SlotMachineUtility;
using yolkrise::SlotRowController;
using Session = yolkrise::testing::SlotMachineSession;
using RowEvent = vantrel::runtime::Event<>::Handler;

// The order in which the rows stop.
struct StopOrder {
  // Row indices in the order of their stops: the size tells how many have stopped and the last
  // element which stopped most recently. The event passes no argument, so each row needs a handler
  // of its own to be told apart.
  std::vector<int> rows;
  void Left() { rows.push_back(0); }
  void Middle() { rows.push_back(1); }
  void Right() { rows.push_back(2); }
};

// The session base brings the running game and the machine; the helpers here open the popup and
// read its controls as a player would see them.
class SlotMachinePopup : public ::testing::Test, protected Session {
 protected:
  // A failed assertion here keeps the test body from running against a game that never started.
  // The fixed seed makes the reward draws repeat from run to run.
  void SetUp() override {
    ASSERT_TRUE(started);
    engine::Random::InitState(11);
  }
  // Prepares the machine for the given level before the popup is shown, then steps half a second
  // so that it is up. The result is null when no popup is showing, so callers check it before use.
  SlotMachinePopupController* Open(int level) {
    PrepareAfterLevel(level);
    yolkrise::PopupService::ShowPopupWithName(SlotMachinePopupController::kPopupName);
    game.StepSeconds(0.5);
    return Shown();
  }
  // The world may hold popup controllers that aren't on show, so being found isn't enough. Null
  // means the machine is closed, which the closing tests check for.
  SlotMachinePopupController* Shown() {
    for (auto* popup : game.World().FindObjectsOfType<SlotMachinePopupController>())
      if (popup->Popup() && popup->Popup()->IsShowing()) return popup;
    return nullptr;
  }
  // The path runs from the popup's own transform, and a missing control gives null. The helpers
  // below use the result directly, so their paths must match the popup's layout.
  engine::GameObject* Control(SlotMachinePopupController& popup, const char* path) {
    engine::Transform* found = popup.GetGameObject().GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
  }
  const yolkrise::testing::TempDir dir;
  bool CloseShown(SlotMachinePopupController& popup) { return Control(popup, "Panel/CloseButton")->ActiveSelf(); }
  // The spin button stays visible and only stops taking presses, whereas the close button is
  // switched off as an object. That is why the two helpers read different flags.
  bool SpinOn(SlotMachinePopupController& popup) {
    return Control(popup, "Panel/SpinButton")->GetComponent<engine::ui::Button>()->Interactable();
  }
  std::string SpinText(SlotMachinePopupController& popup) {
    return Control(popup, "Panel/SpinButton/Label")->GetComponent<engine::ui::Text>()->GetText();
  }
  // Draws the next frame and reads it back.
  std::optional<yolkrise::testing::PngImage> Screenshot(const char* name) {
    // The renderer is added only now, so a frame must be stepped before there is a picture to
    // save. At 1280 by 720 the middle is (640, 360), from which the tests count their pixel
    // positions.
    auto& render = game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
    game.Step();
    const char* keep = std::getenv("YOLKRISE_SCREENSHOT_DIR");  // where set, the picture is kept to be looked at
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.Path()) / name;
    if (!render.SaveScreenshot(file)) return std::nullopt;
    return yolkrise::testing::PngImage::Load(file);
  }
  bool AllRowsStopped(SlotMachinePopupController& popup) {
    for (SlotRowController* row : popup.SlotRows())
      if (!row->HasStopped()) return false;
    return true;
  }
};

TEST_F(SlotMachinePopup, MidSpinThreeRowsRollUnderTheSkinPrizeWithTheSpinOffAndTheCloseHidden) {
  SlotMachinePopupController* popup = Open(3);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(CloseShown(*popup)) << "before the first spin the machine may be left";
  EXPECT_EQ(SpinText(*popup), "Spin (3 left)");
  ASSERT_EQ(SlotMachineUtility::CurrentSkinReward()->RuleID(), "player.crow");
  popup->OnSpinButtonPressed();
  std::vector<float> before;
  // Where each row's first icon stands at the press, to be compared once the rows have rolled for
  // a while.
  for (SlotRowController* row : popup->SlotRows()) before.push_back(row->SlotItems().front()->LocalPosition().y);
  // After a whole turn the icon would be back where it began, and the check that it moved would
  // fail on a row that rolls.
  game.StepSeconds(0.9);  // not a whole turn of the left row, which takes a second
  const auto image = Screenshot("slot_machine_mid_spin.png");
  EXPECT_TRUE(SlotMachinePopupController::IsSpinning());
  EXPECT_FALSE(CloseShown(*popup));
  EXPECT_FALSE(SpinOn(*popup));
  // The count drops from 3 to 2 at the press, while the rows are still rolling, not at their stop.
  EXPECT_EQ(SpinText(*popup), "Spin (2 left)");
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(popup->SlotRows()[i]->SlotItems().front()->LocalPosition().y, before[i]) << "row " << i;
    EXPECT_FALSE(popup->SlotRows()[i]->HasStopped());
  }
  // Picture rows count down from the top, so the pixel read next, 360 - 215 = 145, lies 215 above
  // the middle.
  ASSERT_TRUE(image);
  // The crow's dark icon fills the prize frame above the rows (laid out above the banner).
  EXPECT_LT(image->At(640, 360 - 215).r, 120);
}

TEST_F(SlotMachinePopup, TheRightRowStopsLastTheCoinsFlyAfterItsStopAndTheButtonsReturnASecondLater) {
  // The likely reward has no icon of its own in the rows: each row still shows it once.
  UseRewards({Coins("coins.likely", 40, 3, 1000, 0), Coins("coins.common", 5, 3, 1, 3)});
  SlotMachinePopupController* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  // The handlers are attached before the press, so no stop can be missed.
  StopOrder order;
  popup->SlotRows()[0]->HandleSlotMachineStoppedRolling().Add(RowEvent::Bind<&StopOrder::Left>(&order));
  popup->SlotRows()[1]->HandleSlotMachineStoppedRolling().Add(RowEvent::Bind<&StopOrder::Middle>(&order));
  popup->SlotRows()[2]->HandleSlotMachineStoppedRolling().Add(RowEvent::Bind<&StopOrder::Right>(&order));
  const std::int32_t coins = yolkrise::CoinUtility::CurrentCoinCount();
  popup->OnSpinButtonPressed();
  ASSERT_NE(popup->PendingReward(), nullptr);
  // Copied now, because the pending reward is gone once the right row has stopped. With weights of
  // 1000 to 1 the draw should be the likely one, and the assertion ends the test if it isn't.
  const std::string won = popup->PendingReward()->SlotItemID();
  ASSERT_EQ(won, "coins.likely");
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins + 40) << "paid at the spin";
  const auto flyingCoins = [this] { return game.World().FindObjectsOfType<yolkrise::AnimatedCoin>().size(); };
  // Stops at the second of three rows, to show that no coin flies while the right row is still
  // rolling.
  ASSERT_TRUE(game.StepUntil([&] { return order.rows.size() == 2; }, 6.0));
  EXPECT_EQ(flyingCoins(), 0u);
  ASSERT_TRUE(game.StepUntil([&] { return order.rows.size() == 3; }, 6.0));
  EXPECT_EQ(order.rows.back(), 2);
  // One more frame after the stop, in which the feedback runs: it sends off the coins and clears
  // the pending reward.
  game.Step();
  EXPECT_GT(flyingCoins(), 0u) << "the coins fly once the right row has stopped";
  EXPECT_EQ(popup->PendingReward(), nullptr) << "the feedback followed the right row's stop";
  for (SlotRowController* row : popup->SlotRows()) {
    ASSERT_NE(row->ResultItem(), nullptr);
    EXPECT_EQ(row->ResultItem()->SlotItemID, won);
  }
  game.StepSeconds(0.3);  // the bounce is over: every result sits on the payline
  for (SlotRowController* row : popup->SlotRows()) EXPECT_FLOAT_EQ(row->ResultItem()->LocalPosition().y, -50.0f);
  // Together with the 0.3 seconds above this makes one second since the stop, and the button is
  // still off. The next 0.2 seconds take it past the wait.
  game.StepSeconds(0.7);
  EXPECT_FALSE(SpinOn(*popup));
  game.StepSeconds(0.2);
  EXPECT_TRUE(SpinOn(*popup));
  EXPECT_FALSE(CloseShown(*popup)) << "rolls are left";
  EXPECT_FALSE(SlotMachinePopupController::IsSpinning());
}

TEST_F(SlotMachinePopup, IconsOfARowLongerThanItsWindowKeepTheirSpacingWhileRolling) {
  // Six icons of each reward make the 12 per row checked below, more than the window shows.
  UseRewards({Coins("coins.a", 1, 9, 1, 6), Coins("coins.b", 1, 9, 1, 6)});
  SlotMachinePopupController* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  popup->OnSpinButtonPressed();
  game.StepSeconds(1.7);
  for (SlotRowController* row : popup->SlotRows()) {
    ASSERT_EQ(row->SlotItems().size(), 12u);
    std::vector<float> ys;
    for (const auto* item : row->SlotItems()) ys.push_back(item->LocalPosition().y);
    // Icons that leave one end of the row come back at the other, so their order in the list isn't
    // their order on screen. Once sorted, neighbours must lie 100 apart, give or take 1; an icon
    // put back at the wrong place would show as a gap or an overlap.
    std::sort(ys.begin(), ys.end());
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 100.0f, 1.0f) << "icon " << i;
  }
}

TEST_F(SlotMachinePopup, APressGreysTheSpinButtonAndLowersItsTextUntilReleasedButNotWhileTheMachineIsOff) {
  // The same touch is tried twice, first on a working machine and then on one switched off. Only
  // the first may grey the button and lower its text by 13.
  for (const bool off : {false, true}) {
    // A single reward of weight 0 leaves nothing to draw, which switches the machine off.
    if (off) UseRewards({Coins("coins", 40, 3, 0)});
    SlotMachinePopupController* popup = Open(3);
    ASSERT_NE(popup, nullptr);
    engine::GameObject& spin = *Control(*popup, "Panel/SpinButton");
    auto* image = spin.GetComponent<engine::ui::Image>();
    const auto* text = Control(*popup, "Panel/SpinButton/Label")->GetComponent<engine::ui::RectTransform>();
    game.Input().BeginTouch(0, yolkrise::testing::UiTree::CentreOf(spin));
    game.Step();
    const engine::Color pressed{0.5f, 0.5f, 0.5f, 1.0f};
    EXPECT_EQ(image->GetColor(), off ? engine::Color::White() : pressed) << off;
    EXPECT_FLOAT_EQ(text->AnchoredPosition().y, off ? 0.0f : -13.0f) << off;
    game.Input().EndTouch(0);
    game.Step();
    EXPECT_EQ(image->GetColor(), engine::Color::White()) << off;
    // Letting go also counts as a press, so the first pass may have started a spin. Six seconds is
    // the limit the other tests give one spin; after it the popup is hidden so that the second
    // pass opens afresh.
    game.StepSeconds(6.0);
    yolkrise::PopupService::HidePopupWithName(SlotMachinePopupController::kPopupName, true);
    game.StepSeconds(0.5);
  }
}

TEST_F(SlotMachinePopup, TheSpinButtonPulsesWhileItWaitsAndStandsStillWhileTheRowsRoll) {
  SlotMachinePopupController* popup = Open(3);
  ASSERT_NE(popup, nullptr);
  const engine::Transform& spin = Control(*popup, "Panel/SpinButton")->GetTransform();
  float largest = 0.0f;
  // A single frame could catch the pulse at its smallest, so the largest scale over 80 frames is
  // taken.
  for (int frame = 0; frame < 80; ++frame) {
    game.Step();
    largest = std::max(largest, spin.LocalScale().x);
  }
  EXPECT_GT(largest, 1.03f) << "it grows and shrinks while it waits for a press";
  popup->OnSpinButtonPressed();
  // Lets a pulse that was under way at the press settle, since the scale must then be exactly 1 in
  // each of the 60 frames.
  game.StepSeconds(0.2);
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    EXPECT_FLOAT_EQ(spin.LocalScale().x, 1.0f) << frame;
  }
}

TEST_F(SlotMachinePopup, TheLevelEndsCoinCounterIsDrawnOverThePopupWhileItIsOpen) {
  // The level end isn't on show in this test, so the search includes inactive objects, and it is
  // switched on by hand before the popup opens.
  auto* levelEnd = game.World().FindObjectOfType<yolkrise::LevelEndUIController>(true);
  ASSERT_NE(levelEnd, nullptr);
  levelEnd->GetGameObject().SetActive(true);  // as a won level shows it
  game.Step();
  SlotMachinePopupController* popup = Open(3);
  ASSERT_NE(popup, nullptr);
  engine::GameObject* counter = game.World().FindGameObject("CoinsText");
  ASSERT_NE(counter, nullptr);
  const auto& children = popup->GetTransform().Children();
  ASSERT_FALSE(children.empty());
  // Children are drawn in order, so the last one ends up on top. The counter has to be moved under
  // the popup for this, not just left in its place on the level end.
  EXPECT_EQ(children.back(), &counter->GetTransform()) << "the popup's last child, drawn over the rest";
  EXPECT_TRUE(counter->ActiveInHierarchy());
  popup->OnCloseButtonPressed();
  game.Step();
  EXPECT_FALSE(counter->ActiveSelf()) << "put away with the popup";
}

TEST_F(SlotMachinePopup, WithNoSkinToOfferTheCoinIsThePrize) {
  // With each level's skin already unlocked there is none left to offer. This has to happen before
  // the popup opens, since it is then that the prize and the rows' icons are looked at.
  for (const auto& [level, rule] : machine->LevelSkinRewards()) rule->Unlock(false, false, false);
  SlotMachinePopupController* popup = Open(3);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Control(*popup, "Panel/Prize/SkinPreview")->ActiveSelf());
  EXPECT_TRUE(Control(*popup, "Panel/Prize/CoinIcon")->ActiveSelf());
  for (SlotRowController* row : popup->SlotRows())
    for (const auto* item : row->SlotItems()) EXPECT_NE(item->SlotItemID, SlotRowController::kSkinRewardID);
}

TEST_F(SlotMachinePopup, WeightlessRewardsOnlyLeaveTheMachineOffAndASpinPressClosesItThroughTheFlow) {
  // A coin and a skin, both of weight 0: having rewards isn't enough, one of them must be
  // drawable.
  UseRewards({Coins("coins", 40, 3, 0), Skin(1, 0)});
  SlotMachinePopupController* popup = Open(3);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(SlotMachineUtility::State(), SlotMachineState::Disabled);
  EXPECT_EQ(SpinText(*popup), "Continue");
  // The same button that spins a working machine must close this one, or the player would be left
  // with no way on.
  popup->OnSpinButtonPressed();
  game.StepSeconds(1.0);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(SlotMachinePopup, ASpinThatDrawsNothingStartsNoRowsKeepsTheRollAndOffersTheClose) {
  UseRewards({Skin(1, 1)});
  SlotMachinePopupController* popup = Open(3);
  ASSERT_NE(popup, nullptr);
  // Unlocked only after the popup opened, so the machine still counts as on while its sole reward
  // can no longer be drawn.
  yolkrise::SkinUnlockRuleService::FindRuleWithID("player.crow")->Unlock(false, false, false);
  popup->OnSpinButtonPressed();
  EXPECT_TRUE(game.log.Contains("the spin drew nothing to stop on"));
  // Long enough for a spin to show itself, had one begun. The roll isn't spent, so 3 remain, and
  // the close button gives the player a way out.
  game.StepSeconds(4.0);
  EXPECT_FALSE(SlotMachinePopupController::IsSpinning());
  EXPECT_TRUE(CloseShown(*popup));
  EXPECT_EQ(SlotMachineUtility::AvailableRolls(), 3);
  EXPECT_EQ(SpinText(*popup), "Continue");
  for (SlotRowController* row : popup->SlotRows()) EXPECT_FLOAT_EQ(row->SlotItems().front()->Speed, 0.0f);
}

TEST_F(SlotMachinePopup, ThreeSpinsRunTheRollsOutAndTheCloseReturnsWithTheWatchAdOffer) {
  yolkrise::testing::ScriptedAds ads;
  ads.answer = yolkrise::testing::ScriptedAds::Answer::Reward;
  SlotMachinePopupController* popup = Open(3);
  ASSERT_NE(popup, nullptr);
  for (int spin = 0; spin < 3; ++spin) {
    popup->OnSpinButtonPressed();
    ASSERT_TRUE(game.StepUntil([&] { return !SlotMachinePopupController::IsSpinning(); }, 6.0)) << spin;
    // Three rolls, so the close button stays away after the first and second spin and returns
    // after the third.
    EXPECT_EQ(CloseShown(*popup), spin == 2);
  }
  EXPECT_EQ(SlotMachineUtility::State(), SlotMachineState::RewardedVideoRequired);
  EXPECT_EQ(SpinText(*popup), "More spins");
  const auto image = Screenshot("slot_machine_rolls_spent.png");
  ASSERT_TRUE(image);
  // The red close button in the panel's upper right corner, left of its cross.
  const auto close = image->At(640 + 340 - 30, 360 - 22 - 270);
  // The pixel is at x 640 + 340 - 30 = 950 and y 360 - 22 - 270 = 68. Much red with little green
  // tells the button from a white or grey area.
  EXPECT_GT(close.r, 150);
  EXPECT_LT(close.g, 100);
  popup->OnSpinButtonPressed();  // the video refills the rolls
  game.Step();
  // A single video in the list shows that none of the three spins asked for one. The press that
  // plays it doesn't spin as well, so the label reads 3 left, not 2.
  EXPECT_EQ(ads.shown, std::vector<std::string>{"rv:slot_machine"});
  EXPECT_EQ(SlotMachineUtility::AvailableRolls(), 3);
  EXPECT_EQ(SpinText(*popup), "Spin (3 left)");
}

TEST_F(SlotMachinePopup, TheBackKeyClosesTheMachineOnlyWhileItsCloseButtonIsOffered) {
  SlotMachinePopupController* popup = Open(3);
  ASSERT_NE(popup, nullptr);
  // The key is held for one frame so that the game sees it go down, then half a second passes, in
  // which a popup that accepts it can close.
  const auto back = [this] {
    game.Input().PressKey(engine::KeyCode::Escape);
    game.Step();
    game.Input().ReleaseKey(engine::KeyCode::Escape);
    game.StepSeconds(0.5);
  };
  popup->OnSpinButtonPressed();
  game.StepSeconds(0.5);
  back();
  EXPECT_EQ(Shown(), popup) << "mid-spin";
  ASSERT_TRUE(game.StepUntil([] { return !SlotMachinePopupController::IsSpinning(); }, 6.0));
  back();
  EXPECT_EQ(Shown(), popup) << "rolls left: the close button is away";
  // Two more spins after the first use up the three rolls, which brings the close button back and
  // with it the key's effect.
  for (int spin = 0; spin < 2; ++spin) {
    popup->OnSpinButtonPressed();
    ASSERT_TRUE(game.StepUntil([] { return !SlotMachinePopupController::IsSpinning(); }, 6.0));
  }
  back();
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(SlotMachinePopup, APopupShownAgainAfterLeavingMidSpinStartsWithItsButtonsBack) {
  SlotMachinePopupController* popup = Open(3);
  ASSERT_NE(popup, nullptr);
  popup->OnSpinButtonPressed();
  game.StepSeconds(0.5);
  ASSERT_TRUE(SlotMachinePopupController::IsSpinning());
  // Hides the popup while its rows still roll, so the spin never reaches the point where it gives
  // the buttons back.
  yolkrise::PopupService::HidePopupWithName(SlotMachinePopupController::kPopupName, true);
  game.StepSeconds(0.5);
  popup = Open(3);
  ASSERT_NE(popup, nullptr);
  // The spinning flag is asked of the class, not of one popup, so it could outlast the popup that
  // set it and lock the next one. A full spin afterwards shows that the rows work again too.
  EXPECT_FALSE(SlotMachinePopupController::IsSpinning());
  EXPECT_TRUE(SpinOn(*popup));
  popup->OnSpinButtonPressed();
  EXPECT_TRUE(game.StepUntil([&] { return AllRowsStopped(*popup); }, 6.0));
}

}  // namespace
