/*
 * Models one promoted game: it decodes the links, works out where their cached files live, and
 * decides whether the game may be promoted on this device and whether its assets are on disk. The
 * constructor derives the paths from the decoded links, and the readiness check later looks for
 * files at those same paths. Whatever fetches the assets must therefore write to them.
 */
#include "services/online/crosspromo/cross_promo_item.hpp"

#include <algorithm>
#include <system_error>

#include "core/facades/app_info.hpp"
#include "core/facades/device_info.hpp"
#include "engine/codec/md5.hpp"
#include "engine/platform/url_opener.hpp"
#include "services/online/crosspromo/app_install_checker.hpp"

namespace vantrel::crosspromo {

namespace {

// Cuts at each bar and keeps empty parts. For "iphone|ipad" the bar is at 6, so the first name is
// "iphone", start becomes 7 and the rest is "ipad".
std::vector<std::string> SplitDevices(const std::string& device) {
  std::vector<std::string> names;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = device.find('|', start);
    names.push_back(device.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return names;
    start = bar + 1;
  }
}

// The name is a hash of the decoded link, so the same link finds its file again on a later start,
// while a changed link gets a new name and is not mistaken for the old asset.
std::optional<std::filesystem::path> CachedAsset(const std::string& url, const std::filesystem::path& folder,
                                                 std::string_view suffix) {
  if (!IsValidInterstitialLink(url)) return std::nullopt;
  return folder / (engine::Md5Hex(url) + std::string(suffix));
}

bool CachedFileExists(const std::optional<std::filesystem::path>& file) {
  // With an error code, a missing file or folder gives false instead of an exception.
  std::error_code error;
  return file && std::filesystem::is_regular_file(*file, error);
}

}  // namespace

bool IsValidInterstitialLink(std::string_view link) { return !link.empty() && link != "--"; }

const char* CrossPromoTypeName(CrossPromoType type) {
  switch (type) {
    case CrossPromoType::TitleScreen: return "TitleScreen";
    case CrossPromoType::WinScreen: return "WinScreen";
    case CrossPromoType::Other: return "Other";
    case CrossPromoType::Interstitial: return "Interstitial";
    case CrossPromoType::Banner: return "Banner";
  }
  return "Unknown";
}

// The click link is decoded before the referrer is joined on, so the referrer's own %3D and %26
// stay encoded and it remains one query value. Members are initialised in the order the class
// declares them, so VideoUrl and ImageUrl must be declared before the paths built from them.
CrossPromoItem::CrossPromoItem(const CrossPromoGamesConfig& config, const std::filesystem::path& cacheFolder)
    : AppName(config.appName),
      Title(config.title),
      Tagline(config.tagline),
      VerifySchema(config.verifySchema),
      Priority(config.priority),
      Frequency(config.frequency),
      Type(static_cast<CrossPromoType>(config.type)),
      SupportedDevices(SplitDevices(config.device)),
      VideoUrl(engine::UrlOpener::PercentDecode(config.videoUrl)),
      ImageUrl(engine::UrlOpener::PercentDecode(config.imageUrl)),
      ClickURL(engine::UrlOpener::PercentDecode(config.clickUrl) + "&referrer=utm_source%3D" + AppInfo::AppName() +
               "%26utm_medium%3Dcross_promo"),
      VideoPlayerURL(CachedAsset(VideoUrl, cacheFolder, "_promo.mp4")),
      CachedImageURL(CachedAsset(ImageUrl, cacheFolder, "_promo.jpg")) {}

bool CrossPromoItem::IsValid(bool hideAlreadyInstalled) const {
  if (Frequency <= 0) return false;
  if (AppName == AppInfo::AppName()) return false;
  if (hideAlreadyInstalled && AppInstallChecker::IsAppInstalled(VerifySchema)) return false;
  const yolkrise::DeviceType device = yolkrise::DeviceInfo::GetDeviceType();
  if (SupportedDevices.empty() || device == yolkrise::DeviceType::Editor) return true;
  std::string_view store;
  switch (device) {
    case yolkrise::DeviceType::iPhone: store = "iphone"; break;
    case yolkrise::DeviceType::iPod: store = "ipod"; break;
    case yolkrise::DeviceType::iPad: store = "ipad"; break;
    case yolkrise::DeviceType::Android: store = "googleplay"; break;
    default: break;
  }
  // Compares whole names exactly, so "GooglePlay" would not match "googleplay".
  return std::find(SupportedDevices.begin(), SupportedDevices.end(), store) != SupportedDevices.end();
}

bool CrossPromoItem::IsReady() const {
  // A game with no asset at all has nothing to show in a panel.
  if (!VideoPlayerURL && !CachedImageURL) return false;
  return (!VideoPlayerURL || CachedFileExists(VideoPlayerURL)) && (!CachedImageURL || CachedFileExists(CachedImageURL));
}

// Prefers the video over the picture and gives the remote link, not the cached path.
std::string CrossPromoItem::AdSource() const {
  if (IsValidInterstitialLink(VideoUrl)) return VideoUrl;
  if (IsValidInterstitialLink(ImageUrl)) return ImageUrl;
  return "No ad source";
}

}  // namespace vantrel::crosspromo
