// The skin store in the running game: opened from the title's skin button, answered by
// scripted taps, and drawn headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/facades/coin_utility.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/device_manager.hpp"
#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/utility/timestamp_utility.hpp"
#include "core/save/skin_progression_data.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/skin_store_prices.hpp"
#include "economy/store/player_skin_store_item_ui_controller.hpp"
#include "economy/store/player_skin_store_ui_controller.hpp"
#include "economy/store/skin_store_texts.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/native_dialog.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/scripted_ads.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/components/progress_slider.hpp"

namespace {

using yolkrise::PlayerSkinStoreUIController;
using yolkrise::SkinUnlockRuleService;
using yolkrise::testing::PngImage;

// Runs a whole game session with the store reached through the game scene. The helpers look
// objects up again at each call, by path or by rule id. Input becomes visible to the game when it
// is stepped, so a test acts, steps and then checks.
class SkinStoreInTheGame : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running. Rewarded videos start out
  // unavailable, so a test that wants one has to set rvAvailable itself.
  void SetUp() override {
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    game.StepSeconds(0.5);
    ads.emplace();
    ads->rvAvailable = false;
  }

  engine::GameObject* Find(const char* name) { return game.World().FindGameObject(name); }
  bool StoreOpen() { return Store().GetGameObject().ActiveInHierarchy(); }
  // Throws instead of asserting because a fatal GoogleTest assertion can't be used in a function
  // that returns a value. GoogleTest reports the exception as a failure of the test.
  PlayerSkinStoreUIController& Store() {
    auto* store = dynamic_cast<PlayerSkinStoreUIController*>(yolkrise::GameFlowManager::GameScene()->PlayerSkinUIController());
    if (!store) throw std::runtime_error("no skin store in the scene");
    return *store;
  }
  yolkrise::PlayerSkinStoreListUIController& List() {
    return *At("List")->GetComponent<yolkrise::PlayerSkinStoreListUIController>();
  }
  // An unknown rule id and a known rule that has no item in the list end in the same exception,
  // which names the id.
  engine::GameObject& ItemOf(const char* ruleId) {
    const auto rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
    yolkrise::PlayerSkinStoreItemUIController* item = rule ? List().ControllerFor(*rule) : nullptr;
    if (!item) throw std::runtime_error(std::string("no store item for ") + ruleId);
    return item->GetGameObject();
  }
  // Starts a touch without stepping the game, so that a test can put down several fingers within
  // one frame.
  void BeginTap(engine::GameObject& control, int finger = 0) {
    game.Input().BeginTouch(finger, yolkrise::testing::UiTree::CentreOf(control));
  }
  // Press and release are given to the game in separate frames, and the second step lets it handle
  // the release before the caller checks anything. A tap therefore takes two frames.
  void Tap(engine::GameObject& control) {
    BeginTap(control);
    game.Step();
    game.Input().EndTouch(0);
    game.Step();
  }
  void Tap(const char* name) {
    engine::GameObject* control = Find(name);
    ASSERT_NE(control, nullptr) << name;
    Tap(*control);
  }
  // A failed assertion leaves this helper and not the test that called it. The steps give the
  // store 0.6 seconds to open before it is checked.
  void OpenStore() {
    // What the title's skin button calls (a fresh player's title hides its buttons for the tutorial).
    yolkrise::GameModeLauncher::HandleSkinButtonPressed();
    game.StepSeconds(0.6);
    ASSERT_TRUE(StoreOpen());
  }
  // An object of the store by its path under the store's root, shown or not.
  engine::GameObject* At(const char* path) {
    engine::Transform* found = Store().GetGameObject().GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
  }
  // False both for a hidden object and for a path that doesn't exist. When a path is renamed, a
  // check that something isn't shown would go on passing.
  bool Shown(const char* path) {
    engine::GameObject* object = At(path);
    return object && object->ActiveInHierarchy();
  }
  std::string TextOf(const char* path) {
    engine::GameObject* object = At(path);
    return object ? object->GetComponent<engine::ui::Text>()->GetText() : std::string("<none>");
  }
  // Gives an empty string when nothing is selected, so a comparison with a real key fails instead
  // of dereferencing null.
  std::string SelectedKey() {
    const auto& item = At("Selected")->GetComponent<yolkrise::PlayerSkinStoreSelectedItemUIController>()->SelectedItem();
    return item ? item->PlayerSkinStoreItemKey() : std::string();
  }
  // Ownership and newness are kept in two places: the progression service records the unlock, and
  // the facade's list of current unlocks is what gives the item its New mark. Call this before
  // opening the store when the mark matters.
  static void Unlock(const char* ruleId, bool isNew) {
    yolkrise::SkinProgressionService::AddUnlockedPlayerSkin(ruleId);
    if (isNew) yolkrise::CurrentUnlockedSkinsFacade::AddSkinToCurrentUnlockedSkins(ruleId);
  }
  // Gives no picture until a test has set render, so the renderer has to be added before this is
  // called. The result is also empty when saving fails.
  std::optional<PngImage> Screenshot(const char* name) {
    const char* keep = std::getenv("YOLKRISE_SCREENSHOT_DIR");  // where set, the picture is kept to be looked at
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.Path()) / name;
    if (!render || !render->SaveScreenshot(file)) return std::nullopt;
    return PngImage::Load(file);
  }

  // Members are destroyed in reverse order, so the scripted ads go before the game session, and
  // the session before the directory.
  yolkrise::testing::TempDir dir;
  yolkrise::testing::GameSession game;
  std::optional<yolkrise::testing::ScriptedAds> ads;
  engine::RenderSystem* render = nullptr;
};

TEST_F(SkinStoreInTheGame, ATapOnALockedPurchasableSkinShowsItLargeWithItsProgressAndPrice) {
  // The duck and the owl are both owned but just the duck is new, and the penguin stays locked
  // with 3 steps of progress. This gives one store with a worn, a new, an owned and a partly
  // earned skin.
  Unlock("player.duck", true);
  Unlock("player.owl", false);
  yolkrise::SkinProgressionService::AddProgress("player.penguin", 3, true);
  yolkrise::CoinUtility::SetCoins(250);
  OpenStore();
  EXPECT_EQ(game.log.CountAtLeast(engine::LogLevel::Error), 0);  // the store's template builds cleanly
  EXPECT_EQ(SelectedKey(), "player.chicken");
  EXPECT_TRUE(Shown("States/Use"));
  // The worn skin brings up the Use panel without its button, since there is nothing left to put
  // on. The line above shows that the panel itself is there.
  EXPECT_FALSE(Shown("States/Use/UseButton"));  // the worn skin

  // The renderer joins the world after the store has opened, and the steps that follow run with it
  // in place before the screenshot is taken.
  render = &game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  Tap(ItemOf("player.penguin"));
  game.StepSeconds(0.5);
  EXPECT_EQ(SelectedKey(), "player.penguin");
  EXPECT_EQ(TextOf("Selected/Name"), "Penguin");
  EXPECT_TRUE(Shown("States/Unlock"));
  const auto* slider = At("States/Unlock/Slider")->GetComponent<yolkrise::ProgressSlider>();
  EXPECT_EQ(slider->Progress(), 3.0f);
  EXPECT_EQ(slider->MaxValue(), 5.0f);
  EXPECT_EQ(TextOf("States/Unlock/BuyButton/Label"), "<sprite=0> 300");
  EXPECT_FALSE(TextOf("States/Unlock/Condition").empty());
  // The chosen item's skin object grows to 1.2 times the content rectangle it fills.
  const auto* penguin = ItemOf("player.penguin").GetComponent<yolkrise::PlayerSkinStoreItemUIController>()->SkinComponent();
  ASSERT_NE(penguin, nullptr);
  // The expected scale is derived from the item's own rectangle, so the check survives a change of
  // layout: a width of 100 would give a scale of 120.
  const float content = ItemOf("player.penguin").GetTransform().Find("Skin")->GetGameObject().GetComponent<engine::ui::RectTransform>()->SizeDelta().x;
  EXPECT_NEAR(penguin->GetTransform().LocalScale().x, 1.2f * content, 0.01f);
  EXPECT_TRUE(ItemOf("player.duck").GetTransform().Find("New")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(ItemOf("player.chicken").GetTransform().Find("Equipped")->GetGameObject().ActiveSelf());
  // The chicken, the duck, the owl and the growing house of the skins and houses the store may show.
  EXPECT_EQ(TextOf("Header/Progress"), "4/10 unlocked");
  const auto shot = Screenshot("skin_store.png");
  ASSERT_TRUE(shot.has_value());
}

TEST_F(SkinStoreInTheGame, BuyingWithExactlyTheCostWearsTheSkinAndClosesOneCoinLessShowsTheDialog) {
  // 299 is one coin less than the penguin's price of 300. The refused purchase must leave the
  // coins, the lock and the open store as they were.
  yolkrise::CoinUtility::SetCoins(299);
  OpenStore();
  Tap(ItemOf("player.penguin"));
  game.StepSeconds(0.2);
  Tap(*At("States/Unlock/BuyButton"));
  ASSERT_NE(engine::NativeDialog::Current(), nullptr);
  EXPECT_EQ(engine::NativeDialog::Current()->Message, "You do not have enough coins.");
  EXPECT_TRUE(engine::NativeDialog::Press(0));
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), 299);
  EXPECT_FALSE(SkinUnlockRuleService::FindRuleWithID("player.penguin")->IsUnlocked());
  EXPECT_TRUE(StoreOpen());

  // The store is still open with the penguin selected, so the same button can be tapped again
  // without a new selection. Now 300 - 300 leaves 0, which shows that having exactly the price is
  // enough.
  yolkrise::CoinUtility::SetCoins(300);
  Tap(*At("States/Unlock/BuyButton"));
  game.Step();
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), 0);
  EXPECT_TRUE(SkinUnlockRuleService::FindRuleWithID("player.penguin")->IsUnlocked());
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentPlayerSkinKey(), "player.penguin");
  EXPECT_FALSE(StoreOpen());
  EXPECT_TRUE(Find("TitleUI")->ActiveInHierarchy());
}

TEST_F(SkinStoreInTheGame, AfterAnUnlockPopupsUseTheNamedSkinIsSelectedAndWornAndTheNextOpeningSelectsTheWornOne) {
  Unlock("player.duck", true);
  // Naming the skin before the store opens stands for the popup's Use. Opening then selects and
  // wears the duck without a tap.
  yolkrise::CurrentUnlockedSkinsFacade::SetSelectedSkin("player.duck");
  OpenStore();
  EXPECT_EQ(SelectedKey(), "player.duck");
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentPlayerSkinKey(), "player.duck");
  // The fallback "?" makes a missing value fail here, so the facade must still hold a value after
  // the opening, and that value no longer names the duck.
  EXPECT_EQ(yolkrise::CurrentUnlockedSkinsFacade::SelectedSkin().value_or("?"), "");
  const std::size_t items = List().ItemCount();
  Tap(*At("Header/CloseButton"));
  EXPECT_FALSE(StoreOpen());
  OpenStore();
  // The second opening has no named skin to go by, so the duck is selected because it is now the
  // worn one.
  EXPECT_EQ(SelectedKey(), "player.duck");
  EXPECT_EQ(List().ItemCount(), items);  // a second opening makes no new items
}

TEST_F(SkinStoreInTheGame, DuringASelectionASecondTapIsLostAndBackDoesNothing) {
  OpenStore();
  // Tap can't be used here because it steps the game between its press and release. Two fingers go
  // down and come up together, so the second tap arrives while the first one's selection is
  // starting.
  BeginTap(ItemOf("player.penguin"), 0);
  BeginTap(ItemOf("player.duck"), 1);
  game.Step();
  game.Input().EndTouch(0);
  game.Input().EndTouch(1);
  game.Step();  // both taps land in this frame
  // Back is pressed before any further step, while the penguin's selection is still running, and
  // must not close the store.
  Store().HandleBackButtonPressed();
  EXPECT_TRUE(StoreOpen());
  game.StepSeconds(0.2);
  EXPECT_EQ(SelectedKey(), "player.penguin");
  // Once the selection is over, the store has to be idle and the back button enabled again. A lock
  // left behind would keep the player from going back.
  EXPECT_TRUE(Store().IsSelectionIdle());
  EXPECT_TRUE(vantrel::device::DeviceManager::IsBackButtonEnabled());
}

TEST_F(SkinStoreInTheGame, AStoreClosedMidSelectionOpensAgainAndClosesWithBack) {
  OpenStore();
  Tap(ItemOf("player.penguin"));
  game.Step();
  ASSERT_FALSE(Store().IsSelectionIdle());  // the panels are being rebuilt
  // Closes the store through the launcher, as the running selection is what this test wants to
  // interrupt. The back button must be enabled again although the selection never reached its
  // normal end.
  yolkrise::GameModeLauncher::HandleSkinUIClosed();
  EXPECT_FALSE(StoreOpen());
  EXPECT_TRUE(vantrel::device::DeviceManager::IsBackButtonEnabled());
  OpenStore();
  // The interrupted selection must leave nothing behind: the store is idle at once, and the
  // chicken is selected because the penguin was tapped but never worn.
  EXPECT_TRUE(Store().IsSelectionIdle());
  EXPECT_EQ(SelectedKey(), "player.chicken");
  Tap(*At("Header/CloseButton"));
  EXPECT_FALSE(StoreOpen());
}

TEST_F(SkinStoreInTheGame, AWatchedVideoMakesAPreviewSkinOwnedAndOneClosedEarlyGrantsNothing) {
  const std::int64_t now = vantrel::runtime::TimestampUtility::GetCurrentTimestamp();
  // A time before the current one makes the parrot's preview already over, which is the state in
  // which the store offers the video.
  yolkrise::SaveFileAccessor::SkinProgressionData()->SetDailySkinPreview("player.parrot", now - 10);
  OpenStore();
  Tap(ItemOf("player.parrot"));
  game.StepSeconds(0.2);
  auto* watch = At("States/Unlock/WatchButton")->GetComponent<engine::ui::Button>();
  ASSERT_TRUE(watch->GetGameObject().ActiveInHierarchy());  // the preview has run out
  // The button is visible but can't be pressed, because SetUp left the ads without a video.
  EXPECT_FALSE(watch->IsInteractable());
  // The flag is set before the message is sent, so that an observer that asks the ads finds the
  // same answer the message gives.
  ads->rvAvailable = true;
  vantrel::ads::RewardedAdLoadedMessage::NotifyObservers(true);
  EXPECT_TRUE(watch->IsInteractable());

  Tap(*At("States/Unlock/WatchButton"));
  ASSERT_EQ(ads->shown.size(), 1u);
  EXPECT_EQ(ads->shown[0], "rv:skin_store");
  // The video is made unavailable before the failure is reported, so the button has to turn itself
  // off when the failure arrives. The early end must also leave the parrot locked and the store
  // open.
  ads->rvAvailable = false;
  ads->Fail();
  EXPECT_FALSE(watch->IsInteractable());
  EXPECT_FALSE(SkinUnlockRuleService::FindRuleWithID("player.parrot")->IsUnlocked());
  EXPECT_TRUE(StoreOpen());

  // Another video becomes available while the store is still open on the parrot, so the second
  // attempt starts from the same selection. This time the reward unlocks the skin, wears it and
  // closes the store.
  ads->rvAvailable = true;
  vantrel::ads::RewardedAdLoadedMessage::NotifyObservers(true);
  Tap(*At("States/Unlock/WatchButton"));
  ads->Reward();
  game.Step();
  EXPECT_TRUE(SkinUnlockRuleService::FindRuleWithID("player.parrot")->IsUnlocked());
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentPlayerSkinKey(), "player.parrot");
  EXPECT_FALSE(StoreOpen());
}

TEST_F(SkinStoreInTheGame, AVideoAnsweredAfterTheStoreHasGoneStillGrantsAndTouchesNothingElse) {
  const std::int64_t now = vantrel::runtime::TimestampUtility::GetCurrentTimestamp();
  yolkrise::SaveFileAccessor::SkinProgressionData()->SetDailySkinPreview("player.parrot", now - 10);
  // Set before the store opens, so the button can be pressed without a loaded message being sent.
  ads->rvAvailable = true;
  OpenStore();
  Tap(ItemOf("player.parrot"));
  game.StepSeconds(0.2);
  Tap(*At("States/Unlock/WatchButton"));
  // The store is closed while the video is still unanswered. The later reward must unlock the
  // parrot, since the player earned it, but must not wear it as it does when the store is open:
  // the chicken stays on and the title stays up.
  Tap(*At("Header/CloseButton"));
  ASSERT_FALSE(StoreOpen());
  ads->Reward();
  game.Step();
  EXPECT_TRUE(SkinUnlockRuleService::FindRuleWithID("player.parrot")->IsUnlocked());
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentPlayerSkinKey(), "player.chicken");
  EXPECT_TRUE(Find("TitleUI")->ActiveInHierarchy());
}

TEST_F(SkinStoreInTheGame, ANewMarkStaysUntilTheItemIsTappedAndThenLeavesTheUnlockedList) {
  Unlock("player.duck", true);
  OpenStore();
  engine::GameObject& duck = ItemOf("player.duck");
  EXPECT_TRUE(duck.GetTransform().Find("New")->GetGameObject().ActiveSelf());
  // Two seconds with the store open, without scrolling or tapping, must not clear the mark.
  game.StepSeconds(2.0);
  EXPECT_TRUE(duck.GetTransform().Find("New")->GetGameObject().ActiveSelf());
  Tap(duck);
  EXPECT_FALSE(duck.GetTransform().Find("New")->GetGameObject().ActiveSelf());
  // Lets the selection started by the tap finish, so that the close button is tapped on an idle
  // store.
  game.StepSeconds(0.2);
  Tap(*At("Header/CloseButton"));
  const auto current = yolkrise::CurrentUnlockedSkinsFacade::CurrentUnlockedSkinIDs();
  // The list must exist and be empty. A missing list would stop the test here instead of passing
  // as one without entries.
  ASSERT_TRUE(current.has_value());
  EXPECT_TRUE(current->empty());
}

TEST_F(SkinStoreInTheGame, ANewMarkGoesOnceTheItemsSkinHasBeenOnScreenAndScrolledAway) {
  Unlock("player.duck", true);
  OpenStore();
  engine::GameObject& duck = ItemOf("player.duck");
  const auto* item = duck.GetComponent<yolkrise::PlayerSkinStoreItemUIController>();
  ASSERT_NE(item->SkinComponent(), nullptr) << "the item shows the duck's own object";
  // Being on screen first is part of the rule under test: the mark goes when a seen item leaves
  // the viewport, so the starting state is checked before the list is moved.
  EXPECT_TRUE(item->IsOnScreen());
  EXPECT_TRUE(duck.GetTransform().Find("New")->GetGameObject().ActiveSelf());
  // The list scrolled up until the duck's row has gone past the top of its viewport.
  auto* content = At("List/Viewport/Content")->GetComponent<engine::ui::RectTransform>();
  content->SetAnchoredPosition({content->AnchoredPosition().x, content->AnchoredPosition().y + 400.0f});
  // The items get two frames to notice the move. Nothing is tapped, so scrolling alone has to
  // clear the mark.
  game.Step(2);
  EXPECT_FALSE(item->IsOnScreen());
  EXPECT_FALSE(duck.GetTransform().Find("New")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(item->IsNew());
  Tap(*At("Header/CloseButton"));
  const auto current = yolkrise::CurrentUnlockedSkinsFacade::CurrentUnlockedSkinIDs();
  ASSERT_TRUE(current.has_value());
  EXPECT_TRUE(current->empty()) << "the duck was seen, so it is no longer a new unlock";
}

// The starting chicken is the player's from the first start: counted among the unlocked,
// and worn again with its Use button after another skin was put on.
TEST_F(SkinStoreInTheGame, TheStartingSkinIsCountedAsUnlockedAndCanBeWornAgainAfterAnother) {
  Unlock("player.duck", false);
  // The duck is put on before the store opens, so the chicken is owned but not worn. That is the
  // state in which its Use button appears.
  yolkrise::SkinProgressionService::SetCurrentPlayerSkin("player.duck");
  OpenStore();
  EXPECT_TRUE(SkinUnlockRuleService::FindRuleWithID("player.chicken")->IsUnlocked());
  // The chicken and the duck, and the growing house every player owns.
  EXPECT_EQ(TextOf("Header/Progress"), "3/" + std::to_string(List().ItemCount()) + " unlocked");
  Tap(ItemOf("player.chicken"));
  game.StepSeconds(0.2);
  ASSERT_EQ(SelectedKey(), "player.chicken");
  ASSERT_TRUE(Shown("States/Use/UseButton")) << "the chicken is worn with Use, not bought";
  Tap(*At("States/Use/UseButton"));
  game.Step();
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentPlayerSkinKey(), "player.chicken");
}

TEST(SkinStoreTexts, ThePreviewCountdownShowsWholeHoursPastADay) {
  // 26 * 3600 + 3 * 60 + 4 is 93784 seconds. The hours must come out as 26 and not wrap to 2 after
  // a full day, while minutes and seconds stay as remainders, 3 and 4.
  const engine::text::FormatArgs args = yolkrise::SkinStoreTexts::PreviewTimerArguments(26 * 3600 + 3 * 60 + 4);
  EXPECT_EQ(args, (engine::text::FormatArgs{std::int64_t{26}, std::int64_t{3}, std::int64_t{4}}));
}

TEST_F(SkinStoreInTheGame, TheShippedStoreDataPricesEveryPurchasableSkinAsItsUnlockRuleDoes) {
  int purchasable = 0;
  for (const auto& rule : *SkinUnlockRuleService::Rules()) {
    if (!rule->IsPlayerSkinPurchaseable()) continue;
    SCOPED_TRACE(rule->PlayerSkinStoreItemKey());
    // A skin without a price in the store data falls back to its rule's cost, so this comparison
    // alone would pass for a missing entry. The log count after the loop rules that out.
    EXPECT_EQ(yolkrise::SkinStorePrice(*rule), rule->PlayerSkinStoreCost());
    ++purchasable;
  }
  // Guards against a loop that checks nothing. Adding or removing a purchasable skin means
  // changing this number.
  EXPECT_EQ(purchasable, 5);
  EXPECT_EQ(game.log.Count("Skin store: no price for"), 0);
}

// The shipped assets copied with the store's data changed before the game starts: the
// penguin's price there differs from its unlock rule's, and the flamingo has none.
class EditedSkinStoreData {
 protected:
  // Copies the whole asset tree so that the edits never touch the source directory.
  EditedSkinStoreData() {
    namespace fs = std::filesystem;
    fs::copy(fs::path(YOLKRISE_SOURCE_DIR) / "assets", assets.Path(), fs::copy_options::recursive);
    const fs::path file = assets.Path() / "Store/SkinStore.json";
    // The temporary input stream is closed at the end of this statement, before the same file is
    // opened for writing and truncated below.
    auto data = engine::serialization::Json::parse(std::ifstream(file));
    data["Skins"]["player.penguin"]["Costs"][0]["Cost"] = 250;
    data["Skins"].erase("player.flamingo");
    std::ofstream(file) << data.dump(1);
  }

  // The directory is declared before the root that is built from its path, so it also outlives
  // that root.
  yolkrise::testing::TempDir assets;
  yolkrise::testing::ScopedResourcesRoot root{assets.Path()};
};

// The order of the bases matters. The data is edited and the resources root set while the first
// base is built, and the game session is a member of the second. Swapped, the game would start
// before the edited assets were in place.
class SkinStoreWithEditedData : public EditedSkinStoreData, public SkinStoreInTheGame {};

TEST_F(SkinStoreWithEditedData, TheStoreShowsAndChargesTheDataPriceAndFallsBackToTheRulesPriceWithOneLogLine) {
  OpenStore();
  // One case for each source of a price: the duck's 200 comes from unchanged data, the penguin's
  // 250 from the edited data instead of its rule's 300, and the flamingo's 400 from its rule
  // because its entry was removed.
  const struct {
    const char* rule;
    const char* price;
  } cases[] = {{"player.duck", "<sprite=0> 200"}, {"player.penguin", "<sprite=0> 250"}, {"player.flamingo", "<sprite=0> 400"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(ItemOf(c.rule).GetTransform().Find("Price")->GetGameObject().GetComponent<engine::ui::Text>()->GetText(), c.price);
    Tap(ItemOf(c.rule));
    game.StepSeconds(0.2);
    EXPECT_EQ(TextOf("States/Unlock/BuyButton/Label"), c.price);
  }
  // The flamingo's price is shown in the list and on the buy button, yet the fallback is logged
  // once. The shorter text below counts the message for any skin, so no other one may have caused
  // it.
  EXPECT_EQ(game.log.Count("Skin store: no price for player.flamingo in the store data; its unlock rule's 400 is used"), 1);
  EXPECT_EQ(game.log.Count("Skin store: no price for"), 1);

  Tap(ItemOf("player.penguin"));
  game.StepSeconds(0.2);
  // 249 is one short of the edited price, so the purchase is refused. With 260 it goes through and
  // leaves 10, which proves that 250 was charged: the rule's 300 would have been refused again.
  yolkrise::CoinUtility::SetCoins(249);
  Tap(*At("States/Unlock/BuyButton"));
  ASSERT_NE(engine::NativeDialog::Current(), nullptr);
  EXPECT_TRUE(engine::NativeDialog::Press(0));
  EXPECT_FALSE(SkinUnlockRuleService::FindRuleWithID("player.penguin")->IsUnlocked());

  yolkrise::CoinUtility::SetCoins(260);
  Tap(*At("States/Unlock/BuyButton"));
  game.Step();
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), 10);
  EXPECT_TRUE(SkinUnlockRuleService::FindRuleWithID("player.penguin")->IsUnlocked());
}


// Houses are on sale beside the bird's skins: using one makes it the house in use, shown on the
// title at once and again after a restart, and the bird keeps the skin it wears.
TEST(SkinStoreHouses, UsingAHouseShowsItOnTheTitleKeepsTheBirdsSkinAndStaysAfterARestart) {
  // The directory outlives both sessions, and that is how the second one finds what the first one
  // saved. The fixture isn't used because it holds a single session.
  yolkrise::testing::TempDir dir;
  const std::filesystem::path data = dir.Path();
  // Gives an empty string until the house display really has something to show. Waiting for a key
  // therefore waits for the house itself to appear and not just for the saved choice.
  const auto houseKey = [](yolkrise::testing::GameSession& session) {
    auto* gameplay = session.World().FindObjectOfType<yolkrise::GameplayManagerComponent>();
    const auto* display = gameplay ? gameplay->HouseDisplay.Display.Get() : nullptr;
    return display && display->CurrentDisplay() ? gameplay->CurrentHouseSkinKey().value_or("") : std::string();
  };
  {
    // This session lives in its own block so that it is gone before another one starts on the same
    // data.
    yolkrise::testing::GameSession session({}, data);
    ASSERT_TRUE(session.StepUntilScene("GameScene", 10.0));
    ASSERT_TRUE(session.StepUntil([&] { return houseKey(session) == "house.progressing"; }, 10.0));
    SkinUnlockRuleService::FindRuleWithID("house.simple")->UnlockPlayerSkin(false, false, false);  // as a won reward unlocks it
    yolkrise::GameModeLauncher::HandleSkinButtonPressed();
    session.StepSeconds(0.6);
    auto* store = dynamic_cast<PlayerSkinStoreUIController*>(yolkrise::GameFlowManager::GameScene()->PlayerSkinUIController());
    ASSERT_NE(store, nullptr);
    auto& list = *store->GetGameObject().GetTransform().Find("List")->GetGameObject().GetComponent<yolkrise::PlayerSkinStoreListUIController>();
    // The starting house and the one just unlocked must both have an item in the list and count as
    // owned, or the Use button below could not be expected.
    for (const char* house : {"house.progressing", "house.simple"}) {
      auto* item = list.ControllerFor(*SkinUnlockRuleService::FindRuleWithID(house));
      ASSERT_NE(item, nullptr) << house;
      EXPECT_TRUE(item->StoreItem()->IsUnlocked()) << house;
    }
    const auto tap = [&](engine::GameObject& control) {
      session.Input().BeginTouch(0, yolkrise::testing::UiTree::CentreOf(control));
      session.Step();
      session.Input().EndTouch(0);
      session.Step();
    };
    tap(list.ControllerFor(*SkinUnlockRuleService::FindRuleWithID("house.simple"))->GetGameObject());
    session.StepSeconds(0.5);
    engine::Transform* use = store->GetGameObject().GetTransform().Find("States/Use/UseButton");
    ASSERT_NE(use, nullptr);
    ASSERT_TRUE(use->GetGameObject().ActiveInHierarchy());
    tap(use->GetGameObject());
    session.StepSeconds(0.5);
    EXPECT_FALSE(store->GetGameObject().ActiveInHierarchy());
    // House and bird are saved under separate keys, so using a house must change the first and
    // leave the second alone.
    EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentHouseSkinKey(), "house.simple");
    EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentPlayerSkinKey(), "player.chicken");
    // The house on the title is polled for up to 5 seconds, because its display may take some
    // frames to change after the choice is saved.
    EXPECT_TRUE(session.StepUntil([&] { return houseKey(session) == "house.simple"; }, 5.0));
    auto* gameplay = session.World().FindObjectOfType<yolkrise::GameplayManagerComponent>();
    EXPECT_EQ(gameplay->CurrentPlayerSkinKey().value_or(""), "player.chicken");
  }
  // A new session on the same directory can know the choice just from what was saved, so seeing
  // the simple house again proves that it was written to disk.
  yolkrise::testing::GameSession restarted({}, data);
  ASSERT_TRUE(restarted.StepUntilScene("GameScene", 10.0));
  EXPECT_TRUE(restarted.StepUntil([&] { return houseKey(restarted) == "house.simple"; }, 10.0));
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentPlayerSkinKey(), "player.chicken");
}

}  // namespace
