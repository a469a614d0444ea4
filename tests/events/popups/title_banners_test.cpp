// The title's two banners in the whole game: a returning player on the title with a running
// event on the stand-in backend's time (or a day's challenge), answered by scripted taps. The
// event banner's days, mission, reward, "new" marker and play button; the challenge banner's
// score, buddy, time left and play button; and pictures of the title with each banner in both
// languages at two window sizes.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/runtime/event.hpp"
#include "core/save/bought_in_app_products.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/popup.hpp"
#include "engine/ui/text.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/popups/live_event_popup.hpp"
#include "events/popups/title_banners.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "tests/events/popups/popup_session.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/components/progress_slider.hpp"

namespace {

using yolkrise::DailyChallengeBannerController;
using yolkrise::LiveEventBannerController;
using yolkrise::LiveEventMissionService;
using yolkrise::LiveEventPopupTexts;
using yolkrise::LiveEventService;
using yolkrise::SaveFileAccessor;
using yolkrise::testing::GameSession;
using yolkrise::testing::popups::Mission;

// The tutorial done and a level finished: the title shows its buttons and banners.
void BannerReturningPlayer() {
  if (yolkrise::BasicsTutorialManager* tutorial = yolkrise::BasicsTutorialManager::Manager()) tutorial->CompleteTutorial();
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
  SaveFileAccessor::SaveChanges();
}

// Spring: 5 eggs for 250 coins, then two buddies; `hoursLeft` before its end.
std::function<void()> BannerSpring(std::int32_t id, std::int64_t hoursLeft = 24 * 10) {
  const auto event = yolkrise::testing::popups::SpringEvent(
      id, 2, hoursLeft, Mission("1", 1, 5, 1, "250") + "," + Mission("2", 1, 10, 2, "player.robot") + "," + Mission("3", 1, 10, 2, "player.penguin"));
  return [event] {
    BannerReturningPlayer();
    event();
  };
}

void SetRemoveAds(bool bought) {
  auto& products = SaveFileAccessor::BoughtIAP()->Products;
  products.clear();
  if (bought) products.push_back({"remove_ads", true});
}

// The corner radius of the shape an image shows: the banners' enabled and disabled play
// sprites differ in it.
int BannerCornerOf(const engine::GameObject& object) {
  const auto* image = object.GetComponent<engine::ui::Image>();
  const auto source = image ? engine::SpriteLibrary::SourceOf(image->GetSprite()) : std::nullopt;
  return source ? source->value("cornerRadius", -1) : -1;
}

class TitleBannersInGame : public yolkrise::testing::popups::PopupSessionTest {
 protected:
  static engine::GameObject& TitleElement(GameSession& game, const std::string& path) {
    engine::GameObject* title = game.World().FindGameObject("TitleUI");
    const engine::Transform* found = title ? title->GetTransform().Find(path) : nullptr;
    if (!found) throw std::runtime_error("no " + path);
    return found->GetGameObject();
  }
  static engine::GameObject& BannerPart(const engine::Component& banner, const std::string& path) {
    const engine::Transform* found = banner.GetGameObject().GetTransform().Find(path);
    if (!found) throw std::runtime_error("no banner part " + path);
    return found->GetGameObject();
  }
  static std::string TextOf(const engine::Component& banner, const std::string& path) {
    const auto* text = BannerPart(banner, path).GetComponent<engine::ui::Text>();
    return text ? text->GetText() : std::string("<no text>");
  }
  static void Tap(GameSession& game, engine::GameObject& control) {
    game.Input().BeginTouch(0, yolkrise::testing::UiTree::CentreOf(control));
    game.Step();
    game.Input().EndTouch(0);
    game.Step();
  }
  // Hidden and shown again, as the title does when the player comes back to it.
  static void Revisit(GameSession& game, engine::GameObject& frame) {
    frame.SetActive(false);
    game.Step();
    frame.SetActive(true);
    game.Step();
  }
  LiveEventBannerController* EventBanner(GameSession& game) {
    StartUntilEventRuns(game);
    game.StepSeconds(1.5);
    engine::GameObject& frame = TitleElement(game, "Main/Buttons/EventBanner");
    EXPECT_TRUE(frame.ActiveInHierarchy()) << "the title shows the running event's banner";
    return frame.GetComponentInChildren<LiveEventBannerController>(true);
  }
};

TEST_F(TitleBannersInGame, TheEventBannerShowsTheFullDaysTheMissionPlayedForAndItsRewardAndItsInfoOpensTheEventPopup) {
  GameSession game(BannerSpring(21), m_data.Path());
  LiveEventBannerController* banner = EventBanner(game);
  ASSERT_NE(banner, nullptr);
  engine::GameObject& frame = TitleElement(game, "Main/Buttons/EventBanner");
  const yolkrise::YolkriseLiveEvent* event = LiveEventPopupTexts::CurrentEvent();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(TextOf(*banner, "Dates"), LiveEventPopupTexts::FirstDay(*event) + " – " + LiveEventPopupTexts::LastDay(*event));
  EXPECT_EQ(TextOf(*banner, "Header"), "Live event");

  // The coin mission first: its coins, no skin; done, it stays until the next game starts
  // with the first buddy. Each step is one more event game of that many eggs.
  struct Step {
    int eggs;  // -1: no game
    int progress, required;
    bool coin;
  };
  const Step steps[] = {{-1, 0, 5, true}, {2, 2, 5, true}, {3, 5, 5, true}, {0, 0, 10, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.eggs) + " more eggs");
    if (s.eggs >= 0) {
      LiveEventMissionService::OnLiveEventGameStarted();
      for (int egg = 0; egg < s.eggs; ++egg) LiveEventMissionService::OnPlayerLayEgg();
      LiveEventMissionService::OnPlayerFinishedEventGame();
      Revisit(game, frame);
    }
    const std::string mission = TextOf(*banner, "Mission");
    EXPECT_NE(mission.find(std::to_string(s.required)), std::string::npos) << mission;
    const auto* slider = BannerPart(*banner, "Progress").GetComponent<yolkrise::ProgressSlider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->MaxValue(), static_cast<float>(s.required));
    EXPECT_FLOAT_EQ(slider->Progress(), static_cast<float>(s.progress));
    EXPECT_EQ(BannerPart(*banner, "CoinReward").ActiveSelf(), s.coin);
    EXPECT_EQ(BannerPart(*banner, "SkinReward/Icon").ActiveSelf(), !s.coin);
    if (!s.coin) {
      EXPECT_EQ(BannerPart(*banner, "SkinReward/Icon").GetComponent<yolkrise::SkinPreviewImageComponent>()->CurrentPreviewID(),
                LiveEventPopupTexts::FirstRewardSkinOfRule("player.robot"));
    }
  }

  // The info button: the event's popup, by name, on the row of the mission played for.
  Tap(game, BannerPart(*banner, "InfoButton"));
  yolkrise::LiveEventPopupNewController* popup = nullptr;
  game.StepUntil([&] { return (popup = game.World().FindObjectOfType<yolkrise::LiveEventPopupNewController>()) && popup->IsFilled(); }, 5.0);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Rows().size(), 3u);
  EXPECT_EQ(popup->CurrentMissionRow(), popup->Rows()[1]);
  EXPECT_TRUE(LiveEventService::DidDisplayEventChallengePopup());
}

TEST_F(TitleBannersInGame, TheEventBannersPlayButtonFollowsThePurchaseTheForcedFlagAndTheAdvertsAndAForcedPlayStartsAtOnce) {
  GameSession game(BannerSpring(22), m_data.Path());
  LiveEventBannerController* banner = EventBanner(game);
  ASSERT_NE(banner, nullptr);
  engine::GameObject& play = BannerPart(*banner, "PlayButton");
  // The prefab's enabled and disabled play sprites.
  constexpr int kEnabled = 11, kDisabled = 5;
  const bool free = LiveEventService::GetsFreeLiveEventGame();
  struct Case {
    const char* name;
    bool removeAds, forced, video;
    const char* text;
    bool playable;
  };
  const Case cases[] = {
      {"without adverts", true, false, false, "Play", true},
      {"without adverts, forced", true, true, false, "Play", true},
      {"forced, no video", false, true, false, "Free game!", true},
      {"a video ready", false, false, true, free ? "Free game!" : "Watch & play", true},
      {"no video", false, false, false, free ? "Free game!" : "Watch & play", free},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRemoveAds(c.removeAds);
    LiveEventPopupTexts::SetForcePlayEvent(c.forced);
    m_ads.rvAvailable = c.video;
    vantrel::ads::RewardedAdLoadedMessage::NotifyObservers(c.video);
    EXPECT_EQ(TextOf(*banner, "PlayButton/Label"), c.text);
    EXPECT_EQ(BannerCornerOf(play), c.playable ? kEnabled : kDisabled);
    EXPECT_EQ(LiveEventBannerController::IsPlayable(), c.playable);
  }

  // Forced: the game starts at once, without a video, and the flag goes.
  SetRemoveAds(false);
  LiveEventPopupTexts::SetForcePlayEvent(true);
  m_ads.rvAvailable = false;
  Tap(game, play);
  EXPECT_FALSE(LiveEventPopupTexts::ForcePlayEvent());
  EXPECT_TRUE(m_ads.shown.empty()) << "no advert for a forced game";
  EXPECT_TRUE(game.StepUntilScene("EndlessScene", 10.0));
  EXPECT_EQ(yolkrise::GameFlowManager::CurrentGameType(), yolkrise::GameType::LiveEventChallenge);
}

TEST_F(TitleBannersInGame, TheNewMarkerShowsOncePerEventAgainForTheNextEventAndAtEveryVisitInTheLastDay) {
  struct Visit {
    const char* name;
    std::int32_t id;
    std::int64_t hoursLeft;
    bool first, second;  // the marker at the first visit and the one after it
  };
  const Visit visits[] = {
      {"a new event", 31, 24 * 10, true, false},
      {"the same event after a restart", 31, 24 * 10, false, false},
      // The flag of the last event is still set: only its event ID tells it apart.
      {"the next event", 32, 24 * 10, true, false},
      {"the next event's last day", 32, 12, true, true},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.name);
    GameSession game(BannerSpring(v.id, v.hoursLeft), m_data.Path());
    LiveEventBannerController* banner = EventBanner(game);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->NewIconShown(), v.first);
    EXPECT_TRUE(LiveEventBannerController::DidShowNewIconForCurrentLiveEvent());
    Revisit(game, TitleElement(game, "Main/Buttons/EventBanner"));
    EXPECT_EQ(banner->NewIconShown(), v.second);
  }
}

// The day's challenge as the challenge manager would hold it: a buddy to win by score.
class BannerChallengeState final : public yolkrise::IDailyChallengeManager {
 public:
  bool enabled = true;
  std::string timeLeft = "05:00:00";
  std::int32_t current = 800;
  vantrel::runtime::Event<> expired;
  int started = 0;

  bool NeedsAdsForChallenge() const override { return !SaveFileAccessor::DidPurchaseRemoveAds(); }
  void StartDailyChallenge() override { ++started; }
  void HandleDailyChallengePopupDidDisplay(bool) override {}
  std::string GetCurrentSkinKey() const override { return "player.robot"; }
  bool IsDailyChallengeSkinAvailable() const override { return true; }
  bool IsEnabled() const override { return enabled; }
  std::int32_t CurrentProgress() const override { return current; }
  std::int32_t RequiredProgress() const override { return 1500; }
  std::int32_t RequiredProgressInThreshold() const override { return 1000; }
  std::string TimeLeftBeforeResetInString() const override { return timeLeft; }
  vantrel::runtime::Event<>* TimerExpiredEvent() override { return &expired; }
};

TEST_F(TitleBannersInGame, TheChallengeBannerShowsTheScoreTheBuddyAndTheTimeLeftAndRefreshesWhenTheDayTurns) {
  // No event: the title offers the day's challenge.
  // Made before the session, so that it outlives the banners that listen to it.
  BannerChallengeState challenge;
  GameSession game(BannerReturningPlayer, m_data.Path());
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  yolkrise::DailyChallengeUtility::Register(&challenge);
  vantrel::ads::AdsManager::RegisterOffers(&m_ads);
  vantrel::ads::AdsManager::Register(&m_ads);
  game.StepSeconds(1.5);
  engine::GameObject& frame = TitleElement(game, "Main/Buttons/DailyBanner");
  ASSERT_TRUE(frame.ActiveInHierarchy()) << "the title shows the challenge's banner";
  EXPECT_FALSE(TitleElement(game, "Main/Buttons/EventBanner").ActiveInHierarchy());
  DailyChallengeBannerController* banner = frame.GetComponentInChildren<DailyChallengeBannerController>();
  ASSERT_NE(banner, nullptr);

  EXPECT_EQ(TextOf(*banner, "Mission"), "Score 1500 points in total");
  EXPECT_EQ(TextOf(*banner, "TimeLeft"), "05:00:00");
  const auto* slider = BannerPart(*banner, "Progress").GetComponent<yolkrise::ProgressSlider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->MinValue(), 500.0f);
  EXPECT_FLOAT_EQ(slider->MaxValue(), 1500.0f);
  EXPECT_FLOAT_EQ(slider->Progress(), 800.0f);
  EXPECT_EQ(BannerPart(*banner, "Buddy/Icon").GetComponent<yolkrise::SkinPreviewImageComponent>()->CurrentPreviewID(), "player.robot");

  // The time left counts on the clock; the day's turn refreshes the score.
  challenge.timeLeft = "04:59:59";
  game.StepSeconds(1.1);
  EXPECT_EQ(TextOf(*banner, "TimeLeft"), "04:59:59");
  challenge.current = 1100;
  challenge.expired.Raise();
  EXPECT_FLOAT_EQ(slider->Progress(), 1100.0f);

  // The play button: its look by whether the challenge can start, its text by the purchase.
  constexpr int kEnabled = 11, kDisabled = 5;
  struct Case {
    bool enabled, removeAds;
    const char* text;
  };
  const Case cases[] = {{true, false, "Watch & play"}, {false, false, "Watch & play"}, {false, true, "Play"}, {true, true, "Play"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(c.enabled ? " enabled" : " disabled"));
    challenge.enabled = c.enabled;
    SetRemoveAds(c.removeAds);
    vantrel::ads::RewardedAdLoadedMessage::NotifyObservers(c.enabled);
    EXPECT_EQ(TextOf(*banner, "PlayButton/Label"), c.text);
    EXPECT_EQ(BannerCornerOf(BannerPart(*banner, "PlayButton")), c.enabled ? kEnabled : kDisabled);
  }

  // Its info button: the challenge's popup.
  // The advert removal frees the advert banner's space: the canvas lays out anew (its scale
  // follows its height) on the next frame, and only then is the button where the finger goes.
  game.Step();
  Tap(game, BannerPart(*banner, "InfoButton"));
  game.StepSeconds(0.8);
  EXPECT_NE(game.World().FindObjectOfType<yolkrise::DailyChallengePopupController>(), nullptr);
  yolkrise::PopupService::HidePopupWithName(DailyChallengeBannerController::kPopupName, true);
  game.StepSeconds(0.8);

  // Hidden, it no longer listens to the day's turn.
  frame.SetActive(false);
  EXPECT_FALSE(challenge.expired.HasSubscribers());
  frame.SetActive(true);
  EXPECT_TRUE(challenge.expired.HasSubscribers());

  // Its play, without adverts: the day's challenge starts at once.
  SetRemoveAds(true);
  game.Step();
  Tap(game, BannerPart(*banner, "PlayButton"));
  EXPECT_EQ(challenge.started, 1);
  EXPECT_TRUE(m_ads.shown.empty());
  EXPECT_EQ(yolkrise::GameFlowManager::CurrentGameType(), yolkrise::GameType::DailyChallenge);
}

TEST_F(TitleBannersInGame, PicturesOfTheTitleWithEachBannerInBothLanguagesAtTwoSizes) {
  // The title alone: the popups its chain brought up put away.
  const auto titleOnly = [](GameSession& game, engine::GameObject& frame) {
    return [&game, &frame] {
      for (engine::ui::Popup* popup : game.World().FindObjectsOfType<engine::ui::Popup>()) popup->Hide(true);
      game.StepSeconds(0.5);
      Revisit(game, frame);
    };
  };
  {
    // The last day: the marker at every visit, and the title's time left beside the banner.
    GameSession game(BannerSpring(41, 12), m_data.Path());
    LiveEventBannerController* banner = EventBanner(game);
    ASSERT_NE(banner, nullptr);
    LiveEventMissionService::OnLiveEventGameStarted();
    for (int egg = 0; egg < 3; ++egg) LiveEventMissionService::OnPlayerLayEgg();
    LiveEventMissionService::OnPlayerFinishedEventGame();
    engine::GameObject& frame = TitleElement(game, "Main/Buttons/EventBanner");
    yolkrise::testing::popups::TakePictures(game, {{"title_event_banner", titleOnly(game, frame), [] {}}});
    EXPECT_TRUE(banner->NewIconShown());
  }
  // Made before the session, so that it outlives the banners that listen to it.
  BannerChallengeState challenge;
  GameSession game(BannerReturningPlayer, m_data.Path());
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  yolkrise::DailyChallengeUtility::Register(&challenge);
  game.StepSeconds(4.0);  // the title's entrance settled
  engine::GameObject& frame = TitleElement(game, "Main/Buttons/DailyBanner");
  ASSERT_TRUE(frame.ActiveInHierarchy());
  yolkrise::testing::popups::TakePictures(game, {{"title_challenge_banner", titleOnly(game, frame), [] {}}});
}

}  // namespace
