// The advert debug overlay clicked through the immediate-mode layer against the advert SDK's
// stand-in, and the on-screen pool counts.
#include <gtest/gtest.h>

#include "debug/tools/ads/ad_debug.hpp"
#include "debug/tools/ads/debug_info.hpp"
#include "engine/devgui/dev_gui_system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/screen.hpp"
#include "tests/services/monetisation/ads/ad_layer_rig.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::devtools::AdDebug;
using yolkrise::testing::AdLayerRig;

constexpr const char* kAdDebugRewarded = "MoPubRewardedAdProvider";
constexpr const char* kAdDebugInterstitial = "MoPubInterstitialAdProvider";

// Owns a world with the input and dev-gui systems, an advert feature with one rewarded and one
// interstitial provider, and the overlay bound to that feature. The tests press the overlay's
// buttons with scripted touches and whole frames, then read the outcome from its labels and from
// the captured log.
class AdDebugTest : public ::testing::Test {
 protected:
  AdDebugTest() {
    // The screen is static state, and TapAt turns its height into touch positions, so it is put
    // back to its defaults before anything is laid out on it.
    engine::Screen::Reset();
    input = &rig.world.AddSystem<engine::InputSystem>();
    engine::DevGuiSystem::Install(rig.world);
    rig.feature->Init(rig.host);
    auto rewarded = AdLayerRig::Provider("rv", kAdDebugRewarded, 1, "rv-unit");
    rewarded.Name = "RewardedOne";
    auto interstitial = AdLayerRig::Provider("int", kAdDebugInterstitial, 1, "int-unit");
    interstitial.Name = "InterstitialOne";
    rig.feature->UpdateProviderConfigs({rewarded, interstitial});
    overlay = &rig.world.CreateGameObject("AdDebug").AddComponent<AdDebug>();
    overlay->SetFeature(rig.feature.get());
    rig.Step(2);
  }
  // A tap on the middle of a button given from the top-left corner.
  void TapAt(float x, float y) {
    // Button positions are given from the top, while touches are measured from the bottom edge. On
    // a screen 720 high, a y of 50 becomes 670.
    const engine::Vec2 at{x, static_cast<float>(engine::Screen::Height()) - y};
    input->Script().BeginTouch(1, at);
    // The press and the release get separate frames, so the immediate-mode layer sees the finger
    // down before it sees it lifted.
    rig.Step(1);
    input->Script().EndTouch(1);
    rig.Step(2);
  }
  void TapRewarded() { TapAt(160, 50); }
  void TapInterstitial() { TapAt(160, 140); }
  void TapBanner() { TapAt(160, 230); }

  // Owns the world that the two raw pointers below point into, so neither may be used once the rig
  // is gone.
  AdLayerRig rig;
  engine::InputSystem* input = nullptr;
  AdDebug* overlay = nullptr;
  engine::LogCapture log;
};

TEST_F(AdDebugTest, HiddenItTakesNoClicksAndShownItsButtonsReportEachOutcome) {
  EXPECT_FALSE(overlay->IsShown());
  TapRewarded();
  TapBanner();
  EXPECT_EQ(overlay->RewardedVideoLabel(), "-") << "hidden, the overlay is not there to press";
  EXPECT_EQ(overlay->BannerLabel(), "-");

  overlay->ToggleDebug();
  rig.feature->StartLoadingRewardedVideoAds();
  rig.StepSeconds(3.0);
  ASSERT_TRUE(rig.feature->IsRewardedVideoAdAvailable());
  TapRewarded();
  EXPECT_EQ(overlay->RewardedVideoLabel(), "RV Attempt: RewardedOne");
  rig.StepSeconds(8.0);  // the stand-in's video plays and closes by itself
  EXPECT_EQ(overlay->RewardedVideoLabel(), "RV Success: RewardedOne");
  EXPECT_TRUE(log.Contains("RV Attempt: RewardedOne"));

  // The unit is set to give no fill before loading starts, so this load ends in a failure. Only
  // the start of the label is checked below.
  rig.Sdk().SetFill("int-unit", engine::ads::Fill::NoFill);
  rig.feature->StartLoadingInterstitialAds();
  rig.StepSeconds(3.0);
  TapInterstitial();
  EXPECT_EQ(overlay->InterstitialLabel().rfind("Interstitial Fail: ", 0), 0u) << overlay->InterstitialLabel();
  EXPECT_TRUE(log.Contains("Error: ")) << "the failure's text is logged";

  TapBanner();
  EXPECT_EQ(overlay->BannerLabel(), "Starting Banner Ads");

  overlay->ToggleDebug();
  // The label still reads "Starting Banner Ads" from the earlier tap, so it is cleared by hand. A
  // tap that got through would write that text again.
  overlay->SetBannerLabel("-");
  TapBanner();
  EXPECT_EQ(overlay->BannerLabel(), "-") << "hidden again, it takes no clicks";
}

TEST_F(AdDebugTest, AnOutcomeWithoutAProviderReadsNone) {
  overlay->ToggleDebug();
  rig.Step(2);  // a window takes clicks from its second frame on
  TapRewarded();  // nothing loaded: the feature answers at once without a provider
  EXPECT_EQ(overlay->RewardedVideoLabel(), "RV Fail: none");
  EXPECT_TRUE(log.Contains("Error: No available AdProviders"));
}

TEST(DebugInfoInTheGame, ShowsThePieceAndThePoolsFill) {
  yolkrise::testing::GameSession session;
  ASSERT_TRUE(session.StepUntilScene("GameScene", 20.0));
  auto& info = session.World().CreateGameObject("DebugInfo").AddComponent<yolkrise::devtools::DebugInfo>();
  session.Step(2);
  EXPECT_EQ(info.CurrentPieceText(), "Current Piece: 0");
  EXPECT_EQ(info.EggPoolCountText().rfind("Egg Pool Count: ", 0), 0u);
  // "Egg Pool Count: " is 16 characters long, so this leaves the fill alone: "Egg Pool Count:
  // 12/12" gives "12/12".
  const std::string fill = info.EggPoolCountText().substr(16);
  const auto slash = fill.find('/');
  // Without a slash, npos + 1 wraps to 0 and both halves below would be the whole text, which
  // would compare equal, so the test has to stop here.
  ASSERT_NE(slash, std::string::npos);
  EXPECT_EQ(fill.substr(0, slash), fill.substr(slash + 1)) << "every egg is in the pool at the title: " << fill;
  EXPECT_EQ(info.BulletPoolCountText().rfind("Bullet Pool Count: ", 0), 0u);
}

}  // namespace
