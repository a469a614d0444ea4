// The earlier face of the live-event popup, on its own template, in the whole game: a running
// event on the stand-in backend's time with one to three buddies, some won. The highlighted
// buddy among the ones there are, the slider and texts of the one selected, taps on the
// previews, the shrink on very tall screens, its play, and pictures in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/facades/popup_service.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "events/popups/live_event_popup_classic.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_type.hpp"
#include "tests/events/popups/popup_session.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::LiveEventPopupController;
using yolkrise::testing::GameSession;
using yolkrise::testing::popups::Mission;

constexpr const char* kClassicPopup = "LiveEventClassic";
// The order matters: events take their buddies from the front, wins are handed out from the front,
// and the popup's selected index is looked up in this array.
const char* const kClassicBuddies[] = {"player.robot", "player.penguin", "player.duck"};

// A running event of a coin mission and the first `skins` buddies, each ten eggs.
std::function<void()> ClassicEvent(int skins) {
  // Mission "1" is the coin mission, so buddy i gets the id i + 2. ClassicEvent(2) therefore has
  // missions 1, 2 and 3: coins, robot, penguin. `skins` may be at most 3, the length of the array.
  std::string missions = Mission("1", 1, 5, 1, "250");
  for (int i = 0; i < skins; ++i) missions += "," + Mission(std::to_string(i + 2), 1, 10, 2, kClassicBuddies[i]);
  return yolkrise::testing::popups::SpringEvent(41, 2, 24 * 10, missions);
}

// Wins the first `won` buddies and passes over those already won. A buddy without a rule is passed
// over silently as well, so call this only once the event is running.
void WinClassicBuddies(int won) {
  for (int i = 0; i < won; ++i)
    if (auto rule = yolkrise::SkinUnlockRuleService::FindRuleWithID(kClassicBuddies[i]); rule && !rule->IsUnlocked())
      rule->UnlockPlayerSkin(false, false, true);
}

class LiveEventPopupClassicInGame : public yolkrise::testing::popups::PopupSessionTest {
 protected:
  // Returns null both when the popup service refuses the popup and when no controller is found
  // after 0.8 seconds, so callers check the pointer before using it.
  static LiveEventPopupController* OpenClassic(GameSession& game) {
    if (!yolkrise::PopupService::ShowPopupWithName(kClassicPopup)) return nullptr;
    game.StepSeconds(0.8);
    return game.World().FindObjectOfType<LiveEventPopupController>();
  }
  static std::vector<std::string> ClassicTexts(const LiveEventPopupController& popup) {
    std::vector<std::string> texts;
    for (auto* text : popup.GetGameObject().GetComponentsInChildren<engine::ui::Text>()) texts.push_back(text->GetText());
    return texts;
  }
  static bool HasText(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

// HighlightFor works from the flags alone, so this test needs neither fixture nor session.
TEST(LiveEventPopupClassicRule, TheHighlightIsTheFirstLockedOfTheFirstThreeRulesThereAre) {
  struct Case {
    std::vector<bool> unlocked;
    int highlighted;
  };
  // With {true, true, false} the first locked buddy is at index 2. When all are won the highlight
  // falls back to 0, and an empty list gives kNone. In the last row the fourth and fifth are
  // locked but lie beyond the first three, so the result is 0 again.
  const Case cases[] = {
      {{}, LiveEventPopupController::kNone},
      {{false}, 0},
      {{true}, 0},
      {{true, false}, 1},
      {{true, true}, 0},
      {{false, false, false}, 0},
      {{true, false, false}, 1},
      {{true, true, false}, 2},
      {{true, true, true}, 0},
      {{true, true, true, false, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.unlocked));
    EXPECT_EQ(LiveEventPopupController::HighlightFor(c.unlocked), c.highlighted);
  }
}

TEST_F(LiveEventPopupClassicInGame, ItHighlightsTheBuddyPlayedForAmongThoseTheEventHas) {
  struct Case {
    int skins, won, shown, highlighted;
  };
  // Read {3, 2, 3, 2} as three buddies in the event, two of them won, three previews shown and
  // index 2 highlighted. {3, 3, 3, 0} is the only row whose highlighted buddy is already won, and
  // so the only one that expects "Complete!".
  const Case cases[] = {{3, 0, 3, 0}, {3, 1, 3, 1}, {3, 2, 3, 2}, {3, 3, 3, 0}, {2, 1, 2, 1}, {1, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skins) + " buddies, " + std::to_string(c.won) + " won");
    // A fresh folder for each case keeps buddies won in one from counting as won in the next.
    const yolkrise::testing::TempDir data;
    m_backend.WriteSettings(data.Path());
    GameSession game(ClassicEvent(c.skins), data.Path());
    StartUntilEventRuns(game);
    WinClassicBuddies(c.won);
    LiveEventPopupController* popup = OpenClassic(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownSkinCount(), c.shown);
    EXPECT_EQ(popup->Selected(), c.highlighted);
    // The highlighted buddy's rule: its progress, or done.
    const auto rule = yolkrise::SkinUnlockRuleService::FindRuleWithID(kClassicBuddies[c.highlighted]);
    ASSERT_NE(rule, nullptr);
    // The text is built from the rule itself. Each buddy needs ten eggs, so a locked one with none
    // collected reads "0/10".
    const std::string progress = rule->IsUnlocked() ? "Complete!" : std::to_string(rule->Progress()) + "/" + std::to_string(rule->RequiredProgress);
    const std::vector<std::string> texts = ClassicTexts(*popup);
    for (const std::string& expected : {std::string("Spring Fling"), std::string("Watch & play"), progress})
      EXPECT_TRUE(HasText(texts, expected)) << expected;
  }
}

TEST_F(LiveEventPopupClassicInGame, ATappedPreviewGrowsAndShowsItsRuleAndPlayStartsTheEventGame) {
  GameSession game(ClassicEvent(3), m_data.Path());
  StartUntilEventRuns(game);
  WinClassicBuddies(1);
  LiveEventPopupController* popup = OpenClassic(game);
  ASSERT_NE(popup, nullptr);
  // The robot is won, so the popup opens on the penguin at index 1. The tap below thus has a
  // selection to change.
  ASSERT_EQ(popup->Selected(), 1);
  // The first buddy's frame is tapped: it is selected, grown, and its rule is done.
  auto buttons = popup->GetGameObject().GetComponentsInChildren<engine::ui::Button>();
  auto first = std::find_if(buttons.begin(), buttons.end(), [](engine::ui::Button* b) { return b->GetGameObject().Name() == "First"; });
  ASSERT_NE(first, buttons.end());
  (*first)->OnClick().Invoke();
  EXPECT_EQ(popup->Selected(), 0);
  // The lambda is called on the spot, so this is a snapshot taken right after the tap. No frame is
  // stepped in between, which means the sizes have to change at once and not through an animation.
  const auto scales = [&] {
    std::vector<float> out;
    for (auto* preview : popup->GetGameObject().GetComponentsInChildren<yolkrise::SkinPreviewImageComponent>())
      out.push_back(preview->GetGameObject().GetTransform().LocalScale().x);
    return out;
  }();
  // The tapped preview stands at 1.2, and the second, selected until now, has to be back at 1.0.
  EXPECT_EQ(scales, (std::vector<float>{1.2f, 1.0f, 1.0f}));
  EXPECT_TRUE(HasText(ClassicTexts(*popup), "Complete!"));
  // A preview of something else selects nothing.
  popup->OnSkinPreviewImageTapped(nullptr);
  EXPECT_EQ(popup->Selected(), 0);

  // A game that is not free plays after a video.
  popup->OnPlayButtonTapped();
  // Pressing play asks for exactly one video. The event scene is awaited only after Reward reports
  // the video as earned.
  EXPECT_EQ(m_ads.shown, (std::vector<std::string>{"rv:live_event"}));
  m_ads.Reward();
  EXPECT_TRUE(game.StepUntilScene("EndlessScene", 10.0));
  EXPECT_EQ(yolkrise::GameFlowManager::CurrentGameType(), yolkrise::GameType::LiveEventChallenge);
}

TEST_F(LiveEventPopupClassicInGame, OnAVeryTallScreenThePopupShrinksToFit) {
  GameSession game(ClassicEvent(3), m_data.Path());
  StartUntilEventRuns(game);
  struct Case {
    int width, height;
    float scale;
  };
  // The expected 0.879 is 2000/1050 divided by 1950/900, or 1.905 / 2.167. The third screen has
  // just that ratio of 1.905 and keeps its full size, as does the wide first one.
  for (const Case& c : {Case{1280, 720, 1.0f}, Case{900, 1950, 0.879f}, Case{1050, 2000, 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The size is set before the popup opens, so each opening meets the new screen.
    engine::Screen::SetSize(c.width, c.height);
    LiveEventPopupController* popup = OpenClassic(game);
    ASSERT_NE(popup, nullptr);
    // The scale is read from the play button's parent, found through the button's name, and not
    // from the popup's root object.
    const engine::GameObject* panel = nullptr;
    for (auto* button : popup->GetGameObject().GetComponentsInChildren<engine::ui::Button>())
      if (button->GetGameObject().Name() == "PlayButton") panel = &button->GetGameObject().GetTransform().Parent()->GetGameObject();
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->GetTransform().LocalScale().x, c.scale, 0.002f);
    // The popup is closed before the next size, so that the next search finds the newly opened one
    // and not this one.
    yolkrise::PopupService::HidePopupWithName(kClassicPopup, true);
    game.StepSeconds(0.5);
  }
  // The screen size is static and would otherwise carry over into whatever runs next.
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(LiveEventPopupClassicInGame, PicturesOfTheEarlierPopup) {
  GameSession game(ClassicEvent(3), m_data.Path());
  StartUntilEventRuns(game);
  // One buddy won puts a finished and two locked buddies in the same picture.
  WinClassicBuddies(1);
  yolkrise::testing::popups::TakePictures(game, {yolkrise::testing::popups::PopupShot(game, kClassicPopup)});
}

}  // namespace
