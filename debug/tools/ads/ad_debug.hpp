#pragma once

#include <functional>
#include <string>

#include "debug/tools/dev_tool_panel.hpp"

namespace vantrel::ads {
class AdProvider;
class VantadsFeature;
struct AdResult;
}  // namespace vantrel::ads

namespace yolkrise::devtools {

/// The advert debug overlay: three buttons at the top-left that show a rewarded video, show
/// an interstitial and start the banners through the advert feature, each with a label of
/// its last outcome. Hidden at creation; F2 on the desktop toggles it. While hidden it draws
/// nothing and takes no clicks.
class AdDebug final : public DevToolPanel {
  ENGINE_COMPONENT("AdDebug")
 public:
  /// The advert feature the buttons use; without one set, the game context's.
  void SetFeature(vantrel::ads::VantadsFeature* feature) { m_feature = feature; }

  bool IsShown() const { return m_shown; }
  void ToggleDebug() { m_shown = !m_shown; }
  const std::string& RewardedVideoLabel() const { return m_rewardedVideoLabel; }
  const std::string& InterstitialLabel() const { return m_interstitialLabel; }
  const std::string& BannerLabel() const { return m_bannerLabel; }
  void SetRewardedVideoLabel(std::string text) { m_rewardedVideoLabel = std::move(text); }
  void SetInterstitialLabel(std::string text) { m_interstitialLabel = std::move(text); }
  void SetBannerLabel(std::string text) { m_bannerLabel = std::move(text); }

  void OnRewardedVideoButton();
  void OnInterstitialButton();
  void OnBannerButton();

  /// A provider's name as the labels and log lines show it: "none" for an outcome without
  /// a provider (no provider was available, or the format is switched off).
  static std::string ProviderName(const vantrel::ads::AdResult& result);

 protected:
  void Update() override;
  void DrawPanel() override;

 private:
  using ShowCall = void (vantrel::ads::VantadsFeature::*)(std::function<void(const vantrel::ads::AdResult&)>,
                                                          std::function<void(const vantrel::ads::AdResult&)>,
                                                          std::function<void(const vantrel::ads::AdResult&)>,
                                                          std::function<void(const std::string&, double, vantrel::ads::AdProvider*)>);
  vantrel::ads::VantadsFeature* Feature() const;
  /// Shows an advert of one kind ("RV", "Interstitial") with the outcome on its label.
  void ShowAdvert(ShowCall show, const std::string& kind, void (AdDebug::*setLabel)(std::string));

  vantrel::ads::VantadsFeature* m_feature = nullptr;
  bool m_shown = false;
  std::string m_rewardedVideoLabel = "-";
  std::string m_interstitialLabel = "-";
  std::string m_bannerLabel = "-";
};

}  // namespace yolkrise::devtools
