/*
 * Draws the advert overlay and turns its buttons into calls on the advert feature. A press on the
 * rewarded or interstitial button goes through ShowAdvert, which hands the feature one callback
 * each for attempt, success and failure. Those callbacks come back through Report, which writes
 * the outcome to the log and to the label that DrawPanel shows on the next draw. The banner button
 * takes a shorter way and only starts the banners, with no outcome to wait for.
 */
#include "debug/tools/ads/ad_debug.hpp"

#include "core/logging/log_utility.hpp"
#include "core/startup/game_context.hpp"
#include "engine/devgui/dev_gui.hpp"
#include "engine/input/input.hpp"
#include "engine/object/ref.hpp"
#include "services/monetisation/ads/ad_provider.hpp"
#include "services/monetisation/ads/ad_result.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"

namespace yolkrise::devtools {

namespace {

using vantrel::ads::AdResult;
using vantrel::runtime::LogUtility;

// The overlay's rows, in screen pixels from the top-left: a button and its label.
constexpr engine::devgui::ScreenRect kRewardedButton{10, 10, 300, 80};
constexpr engine::devgui::ScreenRect kRewardedLabel{310, 10, 100, 80};
// The rows lie 90 pixels apart (10, 100, 190), 80 high with a gap of 10. A label starts where its
// button ends, at 10 + 300 = 310.
constexpr engine::devgui::ScreenRect kInterstitialButton{10, 100, 300, 80};
constexpr engine::devgui::ScreenRect kInterstitialLabel{310, 100, 100, 80};
constexpr engine::devgui::ScreenRect kBannerButton{10, 190, 300, 80};
constexpr engine::devgui::ScreenRect kBannerLabel{310, 190, 100, 80};
// The labels' text needs a little room past their column to stay whole.
constexpr engine::devgui::ScreenRect kOverlayWindow{0, 0, 430, 280};

// An outcome callback that reaches the overlay only while it still exists: an advert may
// end after the scene that showed the overlay is gone.
template <class Fn>
vantrel::ads::AdResultCallback ForOverlay(AdDebug& overlay, Fn fn) {
  // The lambda holds its own copy of fn, so the captured kind and label setter outlive the
  // ShowAdvert call that made them.
  return [self = engine::Ref<AdDebug>(overlay), fn](const AdResult& result) {
    if (AdDebug* debug = self.Get()) fn(*debug, result);
  };
}

// "<kind> <outcome>: <provider>" on the label and in the log; a failure logs its error too.
void Report(AdDebug& debug, void (AdDebug::*setLabel)(std::string), const std::string& what, const AdResult& result,
            bool failed) {
  // With the kind "RV Attempt" and no provider the line reads "RV Attempt: none".
  const std::string line = what + ": " + AdDebug::ProviderName(result);
  LogUtility::Verbose("{0}", line);
  if (failed) LogUtility::Verbose("Error: {0}", result.Info);
  (debug.*setLabel)(line);
}

}  // namespace

std::string AdDebug::ProviderName(const AdResult& result) {
  return result.Provider ? result.Provider->Name : std::string("none");
}

// A feature given through SetFeature wins. Otherwise the context is asked anew on every call, so
// nothing found is cached here, and the result can be null.
vantrel::ads::VantadsFeature* AdDebug::Feature() const {
  if (m_feature) return m_feature;
  return GameContext::FindFeature<vantrel::ads::VantadsFeature>().get();
}

// Reads the key while hidden too, since the overlay could not be brought back with F2 otherwise.
void AdDebug::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::F2)) ToggleDebug();
}

// The setter is a member pointer, so one method serves both kinds and each outcome lands on its
// own label. Without a feature the label says so at once ("RV Fail: none") and no callback is
// made. The last callback handed over does nothing.
void AdDebug::ShowAdvert(ShowCall show, const std::string& kind, void (AdDebug::*setLabel)(std::string)) {
  vantrel::ads::VantadsFeature* feature = Feature();
  if (!feature) {
    (this->*setLabel)(kind + " Fail: none");
    return;
  }
  (feature->*show)(
      ForOverlay(*this, [=](AdDebug& d, const AdResult& r) { Report(d, setLabel, kind + " Attempt", r, false); }),
      ForOverlay(*this, [=](AdDebug& d, const AdResult& r) { Report(d, setLabel, kind + " Success", r, false); }),
      ForOverlay(*this, [=](AdDebug& d, const AdResult& r) { Report(d, setLabel, kind + " Fail", r, true); }),
      [](const std::string&, double, vantrel::ads::AdProvider*) {});
}

void AdDebug::OnRewardedVideoButton() {
  ShowAdvert(&vantrel::ads::VantadsFeature::ShowRewardedVideoAd, "RV", &AdDebug::SetRewardedVideoLabel);
}

void AdDebug::OnInterstitialButton() {
  ShowAdvert(&vantrel::ads::VantadsFeature::ShowInterstitialAd, "Interstitial", &AdDebug::SetInterstitialLabel);
}

void AdDebug::OnBannerButton() {
  if (vantrel::ads::VantadsFeature* feature = Feature()) feature->StartShowingBannerAds();
  SetBannerLabel("Starting Banner Ads");
}

void AdDebug::DrawPanel() {
  if (!m_shown) return;
  namespace gui = engine::devgui;
  // EndWindow is called whatever BeginWindow returns, so an early return must not be put between
  // the two.
  if (gui::BeginWindow("##AdDebug", kOverlayWindow, gui::WindowStyle::Bare)) {
    if (gui::ButtonAt("REWARDED VIDEO AD", kRewardedButton)) OnRewardedVideoButton();
    gui::LabelAt(m_rewardedVideoLabel, kRewardedLabel);
    if (gui::ButtonAt("INTERSTITIAL AD", kInterstitialButton)) OnInterstitialButton();
    gui::LabelAt(m_interstitialLabel, kInterstitialLabel);
    if (gui::ButtonAt("BANNER AD", kBannerButton)) OnBannerButton();
    gui::LabelAt(m_bannerLabel, kBannerLabel);
  }
  gui::EndWindow();
}

}  // namespace yolkrise::devtools
