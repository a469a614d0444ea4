// The ad-mediation SDK's stand-in on the virtual clock: one initialisation reported a frame
// later, scripted loads, the test advert with its countdown and close control, the banner strip.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ads/ad_sdk.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/ui_tree.hpp"

namespace {

using engine::ads::AdSdk;
using engine::ads::AdUnitKind;
using engine::ads::Fill;

// Drives the SDK by hand and checks the exact order of what it reports. The recorder turns every
// callback of an ad unit into one line of text in a single list, so a test compares a whole
// sequence at once, including events that must not appear. The rig joins a world, the SDK and a
// recorder, and moves time only through Update. A unit has to be loaded and stepped past its load
// delay before it can be shown, which Ready does in one call.
struct Recorder {
  std::vector<std::string> events;
  // The callbacks capture this recorder's address, so it must stay in place for as long as the SDK
  // may still report on the unit.
  engine::ads::AdUnitEvents Events() {
    engine::ads::AdUnitEvents e;
    e.loaded = [this] { events.push_back("loaded"); };
    e.loadFailed = [this](const std::string& error) { events.push_back("loadFailed:" + error); };
    e.shown = [this] { events.push_back("shown"); };
    e.showFailed = [this](const std::string& error) { events.push_back("showFailed:" + error); };
    e.rewarded = [this](const std::string& label, float) { events.push_back("rewarded:" + label); };
    e.dismissed = [this] { events.push_back("dismissed"); };
    e.expired = [this] { events.push_back("expired"); };
    e.impression = [this](const engine::ads::ImpressionRecord& record) {
      events.push_back("impression:" + record.adGroupName);
    };
    return e;
  }
};

// The world is declared first, so it exists before the SDK and is destroyed after it.
struct SdkRig {
  engine::World world;
  AdSdk sdk;
  Recorder recorder;
  // By default an advert dismisses itself at the end of its countdown; a test that needs the close
  // control turns this off.
  SdkRig() { sdk.SetClosesByItself(true); }
  void StepSeconds(double seconds) {
    // The small slack absorbs rounding in the summed steps. Ten additions of 0.1 end just below
    // 1.0, and without it one second would take eleven updates.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.1) sdk.Update(0.1);
  }
  // Load may be called before the initialisation is reported. Two steps beyond the default delay
  // make sure the answer has arrived on return.
  void Ready(const std::string& unit, AdUnitKind kind) {
    sdk.Initialize({"first-unit", {}});
    sdk.Load(unit, kind, recorder.Events());
    StepSeconds(AdSdk::kDefaultLoadSeconds + 0.2);
  }
};

TEST(AdSdk, InitialisesOnceAndReportsItAtTheNextUpdate) {
  SdkRig rig;
  std::vector<std::string> reported;
  rig.sdk.SubscribeInitialized([&](const std::string& unit) { reported.push_back(unit); });
  rig.sdk.Initialize({"first-unit", {}});
  // The second call is counted but changes nothing: the first configuration stays and only its
  // unit is reported.
  rig.sdk.Initialize({"second-unit", {}});
  EXPECT_FALSE(rig.sdk.IsInitialized());
  rig.sdk.Update(0.016);
  // A second update shows that the report is not repeated.
  rig.sdk.Update(0.016);
  EXPECT_TRUE(rig.sdk.IsInitialized());
  EXPECT_EQ(reported, std::vector<std::string>{"first-unit"});
  EXPECT_EQ(rig.sdk.Configuration().adUnitId, "first-unit");
  EXPECT_EQ(rig.sdk.InitializeCalls(), 2);
}

TEST(AdSdk, LoadsAnswerAsScriptedAfterTheLoadDelay) {
  struct Case {
    Fill fill;
    std::vector<std::string> expected;
    bool ready;
  };
  for (const Case& c : {Case{Fill::Fill, {"loaded"}, true}, Case{Fill::NoFill, {"loadFailed:no fill"}, false},
                        Case{Fill::Silence, {}, false}}) {
    SdkRig rig;
    // The answer is scripted before Load is called. Silence stands for a request that never gets
    // either callback.
    rig.sdk.SetFill("unit", c.fill);
    rig.sdk.Initialize({"unit", {}});
    rig.sdk.Load("unit", AdUnitKind::Interstitial, rig.recorder.Events());
    rig.StepSeconds(0.5);
    EXPECT_TRUE(rig.recorder.events.empty());
    // Long past the delay, so a late or repeated answer would show up in the list.
    rig.StepSeconds(30.0);
    EXPECT_EQ(rig.recorder.events, c.expected);
    EXPECT_EQ(rig.sdk.IsReady("unit"), c.ready);
  }
}

TEST(AdSdk, ARewardedUnitPaysAtTheCountdownsEndAndNotWhenClosedEarlier) {
  {  // one world at a time
    SdkRig watched;
    watched.Ready("rv", AdUnitKind::Rewarded);
    watched.sdk.Show("rv");
    EXPECT_TRUE(watched.sdk.IsShowingAdvert());
    // Stops half a second before the countdown ends; the next second crosses it, and the reward
    // must come before the dismissal.
    watched.StepSeconds(AdSdk::kCountdownSeconds - 0.5);
    EXPECT_TRUE(watched.sdk.IsShowingAdvert());
    watched.StepSeconds(1.0);
    EXPECT_FALSE(watched.sdk.IsShowingAdvert());
    EXPECT_EQ(watched.recorder.events,
              (std::vector<std::string>{"loaded", "shown", "impression:TestNetwork", "rewarded:Coins", "dismissed"}));
  }
  SdkRig closed;
  closed.Ready("rv", AdUnitKind::Rewarded);
  closed.sdk.Show("rv");
  closed.StepSeconds(2.0);
  closed.sdk.PressClose();
  // Time runs on after the early close to show that no reward follows later.
  closed.StepSeconds(10.0);
  EXPECT_EQ(closed.recorder.events, (std::vector<std::string>{"loaded", "shown", "impression:TestNetwork", "dismissed"}));
}

TEST(AdSdk, AWindowedAdvertWaitsForItsCloseControlAfterTheCountdown) {
  SdkRig rig;
  rig.sdk.SetClosesByItself(false);
  rig.Ready("int", AdUnitKind::Interstitial);
  rig.sdk.Show("int");
  rig.StepSeconds(AdSdk::kCountdownSeconds + 3.0);
  EXPECT_TRUE(rig.sdk.IsShowingAdvert());
  // The close control takes effect at once, without another update.
  rig.sdk.PressClose();
  EXPECT_FALSE(rig.sdk.IsShowingAdvert());
  EXPECT_EQ(rig.recorder.events.back(), "dismissed");
}

TEST(AdSdk, ShowingAnUnloadedUnitFailsAndABannerStripReportsItsImpression) {
  {  // one world at a time
    SdkRig rig;
      rig.sdk.Initialize({"unit", {}});
    rig.sdk.Load("int", AdUnitKind::Interstitial, rig.recorder.Events());
    // Shown with no update after Load, so the unit is still loading: the failure goes to
    // showFailed and nothing else is reported.
    rig.sdk.Show("int");
    EXPECT_EQ(rig.recorder.events, std::vector<std::string>{"showFailed:Ad not ready"});
  }
  SdkRig banner;
  banner.Ready("banner", AdUnitKind::Banner);
  banner.sdk.ShowBanner("banner", true);
  // Showing a banner that is already visible must not report a second impression, and hiding it
  // reports nothing.
  banner.sdk.ShowBanner("banner", true);
  EXPECT_TRUE(banner.sdk.IsBannerShown("banner"));
  banner.sdk.ShowBanner("banner", false);
  EXPECT_FALSE(banner.sdk.IsBannerShown("banner"));
  EXPECT_EQ(banner.recorder.events, (std::vector<std::string>{"loaded", "impression:TestNetwork"}));
}

TEST(AdSdk, WhileABannerShowsTheGamesCanvasesLayOutAboveItsStripAtEverySize) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 600}}) {
    SCOPED_TRACE(width);
    SdkRig rig;
    yolkrise::testing::UiTree tree{rig.world};
    engine::Screen::SetSize(width, height);
    engine::GameObject& screen = tree.Element("Screen", {});
    screen.GetComponent<engine::ui::RectTransform>()->Stretch();
    // Measured anew on every call, because the layout changes each time the banner is shown,
    // hidden or destroyed.
    auto area = [&] { return screen.GetComponent<engine::ui::RectTransform>()->ScreenRect(); };
    const float full = static_cast<float>(height);
    EXPECT_FLOAT_EQ(area().height, full);
    rig.Ready("banner", AdUnitKind::Banner);
    rig.sdk.ShowBanner("banner", true);
    engine::GameObject* strip = rig.world.FindGameObject("TestBanner");
    ASSERT_TRUE(strip);
    // The strip's first child is the banner itself, and its rectangle is what the game's area is
    // compared with.
    const engine::Rect banner = strip->GetTransform().Children().front()->GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(banner.y, 0.0f) << "the banner itself sits on the screen's bottom edge";
    EXPECT_NEAR(area().y, banner.y + banner.height, 1.0f) << "the game starts where the banner ends";
    // The top edge stays where it was, so the area gets shorter from below and is not pushed up.
    EXPECT_NEAR(area().y + area().height, full, 0.01f);
    rig.sdk.ShowBanner("banner", false);
    EXPECT_FLOAT_EQ(area().y, 0.0f) << "hidden, the strip is the game's again";
    // Shown again first, so that destroying a visible banner, and not only hiding it, is seen to
    // give the space back.
    rig.sdk.ShowBanner("banner", true);
    rig.sdk.DestroyAd("banner");
    EXPECT_FLOAT_EQ(area().height, full);
  }
  // The screen size is global, so it is restored for the tests that run afterwards.
  engine::Screen::Reset();
}

}  // namespace
