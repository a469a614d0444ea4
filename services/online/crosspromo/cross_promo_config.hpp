#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::crosspromo {

/// The placements a promotion is made for.
enum class CrossPromoType : std::int32_t { TitleScreen = 0, WinScreen = 1, Other = 2, Interstitial = 3, Banner = 4 };
inline constexpr CrossPromoType kCrossPromoTypes[] = {CrossPromoType::TitleScreen, CrossPromoType::WinScreen,
                                                      CrossPromoType::Other, CrossPromoType::Interstitial,
                                                      CrossPromoType::Banner};
/// "TitleScreen", "WinScreen", "Other", "Interstitial" or "Banner".
const char* CrossPromoTypeName(CrossPromoType type);

/// One promoted game as the backend lists it. Addresses are percent-encoded.
struct CrossPromoGamesConfig {
  std::string appName;
  std::string title;
  std::int32_t priority = 0;
  std::int32_t frequency = 0;
  std::int32_t type = 0;
  std::string device;
  std::string tagline;
  std::string videoUrl;
  std::string clickUrl;
  std::string verifySchema;
  std::string imageUrl;
};

template <class V>
void Fields(V& v, CrossPromoGamesConfig& c) {
  v("appName", c.appName);
  v("title", c.title);
  v("priority", c.priority);
  v("frequency", c.frequency);
  v("type", c.type);
  v("device", c.device);
  v("tagline", c.tagline);
  v("videoUrl", c.videoUrl);
  v("clickUrl", c.clickUrl);
  v("verifySchema", c.verifySchema);
  v("imageUrl", c.imageUrl);
}

struct CrossPromoGlobalConfig {
  bool enableTitleScreen = false;
  bool enableWinScreen = false;
  bool hideAlreadyInstalled = false;
  bool enableInterstitial = false;
};

template <class V>
void Fields(V& v, CrossPromoGlobalConfig& c) {
  v("enableTitleScreen", c.enableTitleScreen);
  v("enableWinScreen", c.enableWinScreen);
  v("hideAlreadyInstalled", c.hideAlreadyInstalled);
  v("enableInterstitial", c.enableInterstitial);
}

/// The promotion list and its switches.
struct CrossPromoConfig {
  std::vector<CrossPromoGamesConfig> games;
  CrossPromoGlobalConfig globalconfig;
};

template <class V>
void Fields(V& v, CrossPromoConfig& c) {
  v("games", c.games);
  v("globalconfig", c.globalconfig);
}

}  // namespace vantrel::crosspromo
