#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/online/crosspromo/cross_promo_config.hpp"

namespace vantrel::crosspromo {

/// A link the backend may leave out: empty or "--" is none.
bool IsValidInterstitialLink(std::string_view link);

/// One promoted game at run time: its texts, where its preview video and image are cached,
/// and its turn in the rotation. It is ready to show only once every asset it has is on disk.
class CrossPromoItem {
 public:
  /// `cacheFolder`: where the assets are kept, named by the MD5 of their address.
  CrossPromoItem(const CrossPromoGamesConfig& config, const std::filesystem::path& cacheFolder);

  std::string AppName, Title, Tagline, VerifySchema;
  std::int32_t Priority = 0, Frequency = 0;
  CrossPromoType Type = CrossPromoType::TitleScreen;
  std::vector<std::string> SupportedDevices;
  std::string VideoUrl, ImageUrl;
  /// The store page with the referrer naming this game as the source.
  std::string ClickURL;
  std::optional<std::filesystem::path> VideoPlayerURL, CachedImageURL;

  /// Whether the game may be offered on this device now.
  bool IsValid(bool hideAlreadyInstalled) const;
  /// Every valid asset of the game is in its cache file.
  bool IsReady() const;
  bool FilledImpressions() const { return m_shown >= Frequency; }
  void AddOccurence() { ++m_shown; }
  void ClearOccurences() { m_shown = 0; }
  std::int32_t Shown() const { return m_shown; }
  /// The video's address, else the image's, else "No ad source".
  std::string AdSource() const;

 private:
  std::int32_t m_shown = 0;
};

}  // namespace vantrel::crosspromo
