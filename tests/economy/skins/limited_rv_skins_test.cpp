// The limited rewarded-video skins: when they are offered, which one, and their popup in the
// running game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/facades/limited_rv_skins_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/quality_service.hpp"
#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skinnable_component_2d.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "economy/skins/limited_rv_skins_display_rule.hpp"
#include "economy/skins/limited_rv_skins_manager_component.hpp"
#include "economy/skins/limited_rv_skins_popup_controller.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/text.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/scripted_ads.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::LimitedRVSkinsManagerComponent;
using yolkrise::LimitedRVSkinsPopupController;
using yolkrise::LimitedRVSkinsUtility;
using yolkrise::SkinUnlockRuleService;
using yolkrise::SkinUnlockRuleType;
using yolkrise::testing::GameSession;

TEST(LimitedRVSkinsDisplayRule, TheInitialCountAndEveryIntervalFromTheInitialLevelAreDue) {
  struct Case {
    // `finished` is the total of finished levels and `played` the level being played. Once
    // `allFinished` is set, the total is measured against the interval in place of the played
    // level.
    std::int32_t finished;
    bool allFinished;
    std::int32_t played;
    std::int32_t interval;
    std::int32_t initial;
    bool due;
  };
  // With an initial value of 5 and an interval of 10, the due levels are 5, 15, 25 and so on.
  // Played 15 gives 15 - 5 = 10, a whole interval; 14 gives 9. In the sixth case the played level
  // 25 would be due, but with everything finished the total counts, and 24 - 5 = 19 is not. A zero
  // interval or initial value turns the offer off even where the finished count equals the initial
  // one.
  const std::vector<Case> cases = {
      {5, false, 6, 10, 5, true},     // the initial count of finished levels
      {12, false, 15, 10, 5, true},   // the run started at an interval's level
      {12, false, 14, 10, 5, false},  // between two
      {3, false, 5, 10, 5, true},     // the initial level itself
      {25, true, 3, 10, 5, true},     // every level finished: the total counts
      {24, true, 25, 10, 5, false},
      {5, false, 5, 0, 5, false},     // no interval: never
      {5, false, 5, 10, 0, false},    // no initial value: never
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.finished) + " finished, played " + std::to_string(c.played));
    EXPECT_EQ(yolkrise::IsLimitedRVSkinsPopupDue({c.finished, c.allFinished, c.played}, c.interval, c.initial), c.due);
  }
}

class LimitedRVSkins : public ::testing::Test {
 protected:
  // If the scene is not reached, the manager stays null and no adverts are registered, which is
  // why the tests assert `started` first.
  LimitedRVSkins() {
    started = game.StepUntilScene("GameScene", 10.0);
    if (!started) return;
    manager = game.World().FindObjectOfType<LimitedRVSkinsManagerComponent>();
    // In place of the start scene's advert layer.
    vantrel::ads::AdsManager::RegisterOffers(&ads);
    // The scripted adverts are registered after the start scene has run, so that they replace its
    // layer and not the other way round.
    vantrel::ads::AdsManager::Register(&ads);
  }

  // Makes the shipped rule of the skin a limited one with the order, locked or not.
  static yolkrise::SkinUnlockRuleHandle MakeLimited(const std::string& ruleId, std::int32_t order, bool unlocked) {
    // The handle refers to the rule held by the database, so these edits are visible to the
    // running game.
    yolkrise::SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
    rule->RuleType = SkinUnlockRuleType::WatchLimitedRV;
    rule->Order = order;
    // Full progress makes the rule unlocked and zero makes it locked.
    rule->SetProgress(unlocked ? rule->RequiredProgress : 0, true, false);
    return rule;
  }
  // A: robin (order 1, locked), B: penguin (2, unlocked), C: duck (3, locked); the database
  // lists them duck, penguin, robin. The shipped limited skin stands aside.
  void MakeABC() {
    SkinUnlockRuleService::FindRuleWithID(kShippedLimitedSkin)->RuleType = SkinUnlockRuleType::Unset;
    MakeLimited("player.robin", 1, false);
    MakeLimited("player.penguin", 2, true);
    MakeLimited("player.duck", 3, false);
    // Rules are looked up in groups by type. After the types have changed, the groups must be
    // rebuilt before the manager collects its list again, or it would work from the old grouping.
    SkinUnlockRuleService::GenerateSubBuckets();
    LimitedRVSkinsUtility::InitLimitedRVSkins();
  }
  static constexpr const char* kShippedLimitedSkin = "player.toucan";
  static std::vector<std::string> DatabaseOrder() {
    std::vector<std::string> ids;
    for (const auto& rule : *SkinUnlockRuleService::FindAll(SkinUnlockRuleType::WatchLimitedRV)) ids.push_back(rule->RuleID());
    return ids;
  }
  // Asking for the offer is not a plain read: it also moves the stored position on, so two calls
  // in a row can give different skins.
  static std::string NextOffer() {
    const auto rule = LimitedRVSkinsUtility::GetCurrentLimitedRVSkiUnlockRule();
    return rule ? rule->RuleID() : "none";
  }
  // The position where the next search starts, one past the skin offered last. It can equal the
  // length of the list.
  static std::int32_t StoredIndex() { return LimitedRVSkinsManagerComponent::CurrentLimitedSkinIndex(); }
  // A run that makes the popup due: the finished total is the initial value.
  static void AtTheInitialLevel() { yolkrise::LevelProgressionService::SetTotalLevelsFinished(5); }

  // The popup sets up its contents in its first frames, so a few are stepped before it is
  // returned. The result is null if no popup came up.
  LimitedRVSkinsPopupController* ShowPopup() {
    LimitedRVSkinsUtility::TryToDisplayLimitedRVSkinsPopup();
    game.Step(3);
    return game.World().FindObjectOfType<LimitedRVSkinsPopupController>();
  }

  // Declared before the session, so the adverts outlive the game that calls them.
  yolkrise::testing::ScriptedAds ads;
  GameSession game;
  bool started = false;
  LimitedRVSkinsManagerComponent* manager = nullptr;
  bool dismissed = false;
  bool showFailed = false;
  // The handlers are kept as members so that the same object can be given to Add and later to
  // Remove.
  const vantrel::runtime::Event<>::Handler onDismissed = [this] { dismissed = true; };
  const vantrel::runtime::Event<>::Handler onShowFailed = [this] { showFailed = true; };

  void Listen() {
    LimitedRVSkinsUtility::PopupDismissed().Add(onDismissed);
    LimitedRVSkinsUtility::PopupShowFailed().Add(onShowFailed);
  }
  // Runs for tests that never called Listen too. The handlers capture `this`, so they must be gone
  // from the events before the fixture is.
  ~LimitedRVSkins() override {
    LimitedRVSkinsUtility::PopupDismissed().Remove(onDismissed);
    LimitedRVSkinsUtility::PopupShowFailed().Remove(onShowFailed);
  }
};

TEST_F(LimitedRVSkins, TheShippedToucanIsOfferedUntilItIsWonAndThenNothingIs) {
  ASSERT_TRUE(started);
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->LimitedSkinRules().size(), 1u);
  EXPECT_FALSE(manager->AllSkinsUnlocked());
  EXPECT_EQ(NextOffer(), kShippedLimitedSkin);

  SkinUnlockRuleService::FindRuleWithID(kShippedLimitedSkin)->Unlock(false, false, false);
  EXPECT_TRUE(manager->AllSkinsUnlocked());
  // Puts the run at a due level, so that the missing skin, not the level, is what stops the popup.
  AtTheInitialLevel();
  Listen();
  LimitedRVSkinsUtility::TryToDisplayLimitedRVSkinsPopup();
  // The failure is reported during the call itself; no frame is stepped in between.
  EXPECT_TRUE(showFailed);
}

TEST_F(LimitedRVSkins, TheOfferRotatesInOrderSkippingUnlockedSkinsAndLeavesTheDatabaseOrderAlone) {
  ASSERT_TRUE(started);
  MakeABC();
  // Sorted by order the list is robin, penguin, duck. The search starts at 0, offers the robin and
  // stores 1.
  vantrel::SettingsStoreUtility::SetInt(LimitedRVSkinsManagerComponent::kCurrentLimitedSkinIndexKey, 0);
  EXPECT_EQ(DatabaseOrder(), (std::vector<std::string>{"player.duck", "player.penguin", "player.robin"}));
  EXPECT_EQ(NextOffer(), "player.robin");
  EXPECT_EQ(StoredIndex(), 1);

  // A remote skin's rule arrives: the database regroups its rules without telling the manager.
  auto remote = std::make_shared<yolkrise::SkinUnlockRule>();
  remote->SetRuleID("remote.limited");
  remote->RuleType = SkinUnlockRuleType::WatchLimitedRV;
  // Order 0 would put this rule at the head of the list. If the manager picked it up, position 1
  // would hold the robin and not the penguin, and the next offer would change.
  remote->Order = 0;
  SkinUnlockRuleService::AddRule(remote);
  SkinUnlockRuleService::GenerateSubBuckets();

  // From position 1 the unlocked penguin is skipped, the duck at 2 is offered and 3 is stored.
  // That is the end of the list, so the following search wraps to the robin at 0 and stores 1
  // again.
  EXPECT_EQ(NextOffer(), "player.duck");
  EXPECT_EQ(StoredIndex(), 3);
  EXPECT_EQ(NextOffer(), "player.robin");
  EXPECT_EQ(StoredIndex(), 1);
  // The remote rule was added last and is listed last although its order is 0, so sorting for the
  // rotation has not touched the database's own list.
  EXPECT_EQ(DatabaseOrder(), (std::vector<std::string>{"player.duck", "player.penguin", "player.robin", "remote.limited"}));
}

TEST_F(LimitedRVSkins, AStoredPositionOutsideTheListStartsAgainAndAllUnlockedOffersNothing) {
  ASSERT_TRUE(started);
  MakeABC();
  // The list has three entries, so 7 cannot be a position in it. The search falls back to the
  // beginning and the log says so.
  vantrel::SettingsStoreUtility::SetInt(LimitedRVSkinsManagerComponent::kCurrentLimitedSkinIndexKey, 7);
  EXPECT_EQ(NextOffer(), "player.robin");
  EXPECT_TRUE(game.log.Contains("the stored position 7 is outside the list"));
  SkinUnlockRuleService::FindRuleWithID("player.robin")->Unlock(false, false, false);
  SkinUnlockRuleService::FindRuleWithID("player.duck")->Unlock(false, false, false);
  EXPECT_EQ(NextOffer(), "none");
  // With nothing left to offer, the position goes back to 0 and does not stay where the last
  // search ended.
  EXPECT_EQ(StoredIndex(), 0);
}

TEST_F(LimitedRVSkins, ThePopupIsOfferedOnlyWithAVideoOrWithoutAdvertsAndAtItsLevels) {
  ASSERT_TRUE(started);
  MakeABC();
  AtTheInitialLevel();
  EXPECT_TRUE(LimitedRVSkinsUtility::CanDisplayLimitedRVSkinsPopup());
  ads.rvAvailable = false;
  EXPECT_FALSE(LimitedRVSkinsUtility::CanDisplayLimitedRVSkinsPopup());
  // Owning this product removes the need for a video, so the popup may be offered although none is
  // available.
  yolkrise::SaveFileAccessor::BoughtIAP()->Products.push_back({"remove_ads", true});
  EXPECT_TRUE(LimitedRVSkinsUtility::CanDisplayLimitedRVSkinsPopup());
  // A total of 12 no longer equals the initial value, so the level being played decides: 15 is one
  // interval past 5, while 14 is not.
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(12);
  yolkrise::CurrentLevelUtility::SetPlayingLevel(15);
  EXPECT_TRUE(LimitedRVSkinsUtility::CanDisplayLimitedRVSkinsPopup());
  yolkrise::CurrentLevelUtility::SetPlayingLevel(14);
  EXPECT_FALSE(LimitedRVSkinsUtility::CanDisplayLimitedRVSkinsPopup());
}

TEST_F(LimitedRVSkins, WithoutAdvertsTheButtonUnlocksAtOnceWithoutAVideo) {
  ASSERT_TRUE(started);
  MakeABC();
  AtTheInitialLevel();
  ads.rvAvailable = false;
  yolkrise::SaveFileAccessor::BoughtIAP()->Products.push_back({"remove_ads", true});
  Listen();
  LimitedRVSkinsPopupController* popup = ShowPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsDisplaySetUp());
  EXPECT_TRUE(popup->UnlockButton()->Interactable());
  // The labels are gathered from the whole popup, since the test cares that the plain unlock text
  // and the skin's name appear, not where.
  std::vector<std::string> texts;
  for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) texts.push_back(text->GetText());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Unlock"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Robin"), texts.end());
  popup->OnUnlockButtonTappoed();
  // Leaves time for the popup to close; its dismissal is checked below.
  game.Step(40);
  EXPECT_TRUE(SkinUnlockRuleService::FindRuleWithID("player.robin")->IsUnlocked());
  // An empty list means the unlock came from the tap itself and no video was asked for.
  EXPECT_TRUE(ads.shown.empty());
  EXPECT_TRUE(dismissed);
}

TEST_F(LimitedRVSkins, WithoutALoadedVideoTheButtonWaitsForOneAndAWatchedVideoUnlocksEvenAfterThePopupWent) {
  ASSERT_TRUE(started);
  MakeABC();
  AtTheInitialLevel();
  Listen();
  LimitedRVSkinsPopupController* popup = ShowPopup();  // offered while a video was ready
  ASSERT_NE(popup, nullptr);
  // Closing leaves the robin locked, but the rotation has already moved past it. This is why the
  // second popup below offers the duck.
  popup->OnCloseButtonTapped();
  game.Step(40);
  EXPECT_TRUE(dismissed);

  dismissed = false;
  ads.rvAvailable = true;
  LimitedRVSkinsUtility::TryToDisplayLimitedRVSkinsPopup();
  // The check made when offering the popup has passed by now, so its set-up has to cope with the
  // video being gone: the display stays unprepared and the button disabled.
  ads.rvAvailable = false;  // gone before the popup's first frame
  game.Step(3);
  popup = game.World().FindObjectOfType<LimitedRVSkinsPopupController>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsDisplaySetUp());
  EXPECT_FALSE(popup->UnlockButton()->Interactable());
  // Availability is set before the message goes out, so an observer that asks the advert layer on
  // receiving it finds the video ready.
  ads.rvAvailable = true;
  vantrel::ads::RewardedAdLoadedMessage::NotifyObservers(true);
  game.Step(3);
  EXPECT_TRUE(popup->IsDisplaySetUp());
  EXPECT_TRUE(popup->UnlockButton()->Interactable());
  ASSERT_EQ(popup->CurrentRule()->RuleID(), "player.duck");

  popup->OnUnlockButtonTappoed();
  ASSERT_EQ(ads.shown, (std::vector<std::string>{"rv:limited_rv_skin"}));
  // The reward arrives after the popup has been cleared and 40 frames have passed, so the unlock
  // must not depend on the popup still being there.
  yolkrise::PopupService::ClearPopupDictionary();  // the scene is left while the video plays
  game.Step(40);
  ads.Reward();
  EXPECT_TRUE(SkinUnlockRuleService::FindRuleWithID("player.duck")->IsUnlocked());
}

TEST_F(LimitedRVSkins, APopupWithNoSkinLeftAtItsSetUpClosesAtOnceThroughItsDismissal) {
  ASSERT_TRUE(started);
  MakeABC();
  AtTheInitialLevel();
  Listen();
  // At this moment the robin and the duck are still locked, so the offer is accepted and the popup
  // created.
  LimitedRVSkinsUtility::TryToDisplayLimitedRVSkinsPopup();
  // Both limited skins are won before the popup's first frame.
  SkinUnlockRuleService::FindRuleWithID("player.robin")->Unlock(false, false, false);
  SkinUnlockRuleService::FindRuleWithID("player.duck")->Unlock(false, false, false);
  game.Step(40);
  EXPECT_TRUE(dismissed);
  auto* popup = game.World().FindObjectOfType<LimitedRVSkinsPopupController>();
  // Either outcome is accepted: the popup object may be gone, or still exist without being shown.
  EXPECT_TRUE(!popup || !popup->Popup()->IsShowing());
}

// Stands in for the quality manager with only the store-item switch set.
class LimitedRVSkinsQuality final : public yolkrise::IQualityManager {
 public:
  explicit LimitedRVSkinsQuality(bool animated) : m_animated(animated) {}
  void ApplyTargetFrameRate() override {}
  yolkrise::QualitySwitches Switches() const override {
    // Starts from the default switches, so the two passes of the test differ in this one setting.
    yolkrise::QualitySwitches switches;
    switches.UseAnimatedStoreItem = m_animated;
    return switches;
  }

 private:
  bool m_animated;
};

TEST_F(LimitedRVSkins, TheOfferedSkinIsABlackSilhouetteUntilItsRevealGivesItsColoursBack) {
  ASSERT_TRUE(started);
  auto& render = game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  const yolkrise::testing::TempDir dir;
  // Saves the current frame and reads it back, so that single pixels can be compared.
  const auto shot = [&](const char* name) {
    EXPECT_TRUE(render.SaveScreenshot(dir.Path() / name));
    return *yolkrise::testing::PngImage::Load(dir.Path() / name);
  };
  MakeABC();
  AtTheInitialLevel();
  // The robin is offered first. Its body, a little right of the middle of the skin's box
  // (above the popup's centre), clear of the wing and the eye.
  const int x = 640 + 20, y = 360 - 35 - 20;
  const yolkrise::testing::Rgba robinBody{140, 92, 56, 255};
  for (const bool animated : {true, false}) {
    SCOPED_TRACE(animated ? "the skin object" : "the still icon");
    // Lives for one pass of the loop, so it has to be unregistered at the end of the pass, before
    // it is destroyed.
    LimitedRVSkinsQuality quality(animated);
    yolkrise::QualityService::Register(&quality);
    LimitedRVSkinsPopupController* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    game.StepSeconds(0.6);
    // Taken about 0.6 s after the popup appeared, while the skin is still black; the tolerance of
    // 30 allows for slight blending.
    EXPECT_TRUE(shot("silhouette.png").Near(x, y, {0, 0, 0, 255}, 30));
    game.StepSeconds(1.5);  // the reveal has ended
    const auto revealed = shot("revealed.png");
    if (animated) {
      // Every part in its own colour again, not all white.
      EXPECT_TRUE(revealed.Near(x, y, robinBody, 30));
      const engine::Transform* display = popup->GetGameObject().GetTransform().Find("Panel/Skin/Object");
      ASSERT_NE(display, nullptr);
      // The skin shown is a separate object created under the display, so it is reached through
      // the display component.
      const engine::GameObject* skin =
          display->GetGameObject().GetComponent<vantrel::runtime::SkinnableDisplayComponent>()->CurrentDisplay();
      ASSERT_NE(skin, nullptr);
      const auto* component = skin->GetComponent<vantrel::runtime::SkinnableComponent2D>();
      ASSERT_NE(component, nullptr);
      // The whole skin sorts over the popup; its parts keep their own orders.
      EXPECT_EQ(component->Group()->SortingOrder(), popup->GetGameObject().GetComponent<engine::ui::Canvas>()->SortingOrder() + 2);
      // The body keeps 10 and the eye 12, so the eye still lies over the body. Lifting the skin
      // above the canvas is done by the group's order alone.
      EXPECT_EQ(component->MainRenderer()->SortingOrder(), 10);
      EXPECT_EQ(skin->GetTransform().Find("Eye")->GetGameObject().GetComponent<engine::SpriteRenderer>()->SortingOrder(), 12);
    } else {
      // The first pass moved the rotation on, so the duck is offered here and the robin's colour
      // cannot be expected. It is enough that the pixel is clearly no longer black: the channels
      // add up to more than 90 of a possible 765.
      const auto colour = revealed.At(x, y);
      EXPECT_GT(colour.r + colour.g + colour.b, 90);
    }
    popup->OnCloseButtonTapped();
    // Lets the popup close before the next pass, which looks a popup up by type and should find
    // its own.
    game.Step(30);
    yolkrise::QualityService::Register(nullptr);
  }
}

}  // namespace
