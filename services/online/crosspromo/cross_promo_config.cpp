/*
 * Reads the cross-promotion configuration from JSON and turns a game's entry into an item that can
 * be checked, downloaded and shown. FromText parses and passes on to FromJson, which fills plain
 * structs through the lenient Read functions and throws CrossPromoConfigError on a value they
 * cannot take. A CrossPromoItem decodes the links of one such struct and derives cache paths from
 * them. PrepareVideo and PrepareImage then look for those files or request a download, and the two
 * on-disk flags decide IsReady and the image path in Shown.
 */
#include "services/online/crosspromo/cross_promo_config.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>

#include "core/facades/device_info.hpp"
#include "engine/codec/md5.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/text/ascii_case.hpp"
#include "services/online/crosspromo/app_install_checker.hpp"
#include "services/online/crosspromo/cross_promo_download_manager.hpp"

namespace vantrel::cross_promo {

using yolkrise::DeviceInfo;
using yolkrise::DeviceType;

namespace {

using engine::serialization::Json;

// Being noreturn lets the Read functions end with this call instead of a return value.
[[noreturn]] void WrongType(const std::string& name, const Json& value) {
  throw CrossPromoConfigError("\"" + name + "\" has the wrong type: " + value.dump());
}

std::string ReadText(const Json& value, const std::string& name) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  WrongType(name, value);
}

// Takes a number or its text, so 12 and "12" both give 12. A fraction, an empty text, "12a" or
// 3000000000 falls through to WrongType instead of being cut to fit.
int ReadInt(const Json& value, const std::string& name) {
  if (value.is_number_integer()) {
    const auto number = value.get<long long>();
    if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return number;
  }
  WrongType(name, value);
}

// A nonzero integer is true, and text is compared without regard to case: "TRUE" and "1" are true,
// "0" and an empty text are false, and "yes" throws.
bool ReadBool(const Json& value, const std::string& name) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<long long>() != 0;
  if (value.is_string()) {
    const std::string text = engine::text::AsciiLower(value.get<std::string>());
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0" || text.empty()) return false;
  }
  WrongType(name, value);
}

template <class T, class Read>
void Member(const Json& object, const char* name, T& into, Read read) {
  // A missing or null field leaves the struct's default in place. A field of the wrong type throws
  // out of the whole read, so one bad game entry rejects the configuration.
  if (const auto it = object.find(name); it != object.end() && !it->is_null()) into = read(*it, name);
}

CrossPromoGamesConfig ReadGame(const Json& game) {
  if (!game.is_object()) WrongType("games", game);
  CrossPromoGamesConfig c;
  Member(game, "appName", c.appName, ReadText);
  Member(game, "title", c.title, ReadText);
  Member(game, "priority", c.priority, ReadInt);
  Member(game, "frequency", c.frequency, ReadInt);
  Member(game, "type", c.type, ReadInt);
  Member(game, "device", c.device, ReadText);
  Member(game, "tagline", c.tagline, ReadText);
  Member(game, "videoUrl", c.videoUrl, ReadText);
  Member(game, "clickUrl", c.clickUrl, ReadText);
  Member(game, "verifySchema", c.verifySchema, ReadText);
  Member(game, "imageUrl", c.imageUrl, ReadText);
  return c;
}

// These are the names IsValid looks for among a game's devices; a device type not listed here has
// the empty name.
std::string StoreName(DeviceType type) {
  switch (type) {
    case DeviceType::iPhone: return "iphone";
    case DeviceType::iPod: return "ipod";
    case DeviceType::iPad: return "ipad";
    case DeviceType::Android: return "googleplay";
    default: return "";
  }
}

std::vector<std::string> SplitDevices(const std::string& device) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = device.find('|', start);
    // On the last part `bar` is npos, and substr cuts the huge count that results down to the end
    // of the text. "iphone|ipad" gives two names, and "ipad|" gives "ipad" and an empty one.
    names.push_back(device.substr(start, bar - start));
    if (bar == std::string::npos) return names;
    start = bar + 1;
  }
}

std::optional<std::string> Decoded(const std::optional<std::string>& encoded) {
  if (!encoded) return std::nullopt;
  return engine::UrlOpener::PercentDecode(*encoded);
}

std::optional<std::string> CachedPath(const std::optional<std::string>& url, const std::string& folder,
                                      const char* suffix) {
  if (!IsValidInterstitialLink(url)) return std::nullopt;
  // The file name is the MD5 of the decoded link, so the same link finds its file again in a later
  // run and a changed link gets a new one. The suffix keeps a video and an image of the same link
  // apart.
  return (std::filesystem::path(folder) / (engine::Md5Hex(*url) + suffix)).string();
}

}  // namespace

CrossPromoConfig CrossPromoConfig::FromJson(const Json& json) {
  if (!json.is_object()) throw CrossPromoConfigError("the configuration is not an object: " + json.dump());
  CrossPromoConfig config;
  if (const auto games = json.find("games"); games != json.end() && !games->is_null()) {
    if (!games->is_array()) WrongType("games", *games);
    for (const auto& game : *games) config.games.push_back(ReadGame(game));
  }
  if (auto global = json.find("globalconfig"); global != json.end() && !global->is_null()) {
    const Json* object = &*global;
    if (global->is_array()) {
      // An empty list keeps the default flags and returns the games already read. Of a longer list
      // the first entry counts and the others are ignored.
      if (global->empty()) return config;
      object = &global->front();
    }
    if (!object->is_object()) WrongType("globalconfig", *global);
    Member(*object, "enableTitleScreen", config.globalconfig.enableTitleScreen, ReadBool);
    Member(*object, "enableWinScreen", config.globalconfig.enableWinScreen, ReadBool);
    Member(*object, "hideAlreadyInstalled", config.globalconfig.hideAlreadyInstalled, ReadBool);
    Member(*object, "enableInterstitial", config.globalconfig.enableInterstitial, ReadBool);
  }
  return config;
}

CrossPromoConfig CrossPromoConfig::FromText(const std::string& text) {
  // The last argument makes the parser return a discarded value instead of throwing, so malformed
  // text reaches the caller as the same CrossPromoConfigError as a wrong type.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw CrossPromoConfigError("the text is not JSON");
  return FromJson(json);
}

// The text "--" counts as no link, just like a missing or an empty one.
bool IsValidInterstitialLink(const std::optional<std::string>& link) {
  return link && !link->empty() && *link != "--";
}

// The cache paths are computed from the decoded VideoUrl and ImageUrl members, so the class must
// declare those two before the paths: members are initialised in declaration order. In ClickURL,
// %3D and %26 stay escaped so that the source and medium travel inside the single referrer
// parameter.
CrossPromoItem::CrossPromoItem(const CrossPromoGamesConfig& config, const std::string& ownAppName,
                               const std::string& cacheFolder)
    : AppName(config.appName),
      Title(config.title),
      Tagline(config.tagline),
      Priority(config.priority),
      Frequency(config.frequency),
      Type(static_cast<CrossPromoType>(config.type)),
      RawType(config.type),
      SupportedDevices(SplitDevices(config.device)),
      VerifySchema(config.verifySchema),
      VideoUrl(Decoded(config.videoUrl)),
      ImageUrl(Decoded(config.imageUrl)),
      ClickURL(engine::UrlOpener::PercentDecode(config.clickUrl) + "&referrer=utm_source%3D" + ownAppName +
               "%26utm_medium%3Dcross_promo"),
      VideoPlayerURL(CachedPath(VideoUrl, cacheFolder, "_promo.mp4")),
      CachedImageURL(CachedPath(ImageUrl, cacheFolder, "_promo.jpg")),
      m_ownAppName(ownAppName) {}

// Each valid link must have its file on disk. With both a video and an image, the image alone is
// not enough; with an image alone, it is. An item with neither link never becomes ready.
bool CrossPromoItem::IsReady() const {
  const bool video = IsValidInterstitialLink(VideoUrl);
  const bool image = IsValidInterstitialLink(ImageUrl);
  if (!video && !image) return false;
  return (!video || m_videoOnDisk) && (!image || m_imageOnDisk);
}

void CrossPromoItem::PrepareVideo() { Prepare(VideoUrl, VideoPlayerURL, m_videoOnDisk); }
void CrossPromoItem::PrepareImage() { Prepare(ImageUrl, CachedImageURL, m_imageOnDisk); }

void CrossPromoItem::Prepare(const std::optional<std::string>& url, const std::optional<std::string>& path,
                             bool& onDisk) {
  if (!IsValidInterstitialLink(url) || !path) return;
  std::error_code error;
  // The error_code overload makes a file system failure read as "no file" instead of throwing. A
  // file found here sets the flag without a download and without sending a message.
  if (std::filesystem::is_regular_file(*path, error)) {
    onDisk = true;
    return;
  }
  onDisk = false;
  // The address of the passed flag tells which asset this is. The callback carries that answer and
  // not the reference, which would dangle if the item were destroyed before the download ends.
  const bool isVideo = &onDisk == &m_videoOnDisk;
  CrossPromoDownloadManager::Download({*url, *path, [self = m_self, isVideo](bool downloaded) {
                                         // The item is reached through the shared m_self when the
                                         // download ends; if the pointer there is null no flag is
                                         // set, but the message is still sent.
                                         if (CrossPromoItem* item = *self)
                                           (isVideo ? item->m_videoOnDisk : item->m_imageOnDisk) = downloaded;
                                         CrossPromoAssetDownloadedMessage::NotifyObservers();
                                       }});
}

std::string CrossPromoItem::AdSource() const {
  if (IsValidInterstitialLink(VideoUrl)) return *VideoUrl;
  if (IsValidInterstitialLink(ImageUrl)) return *ImageUrl;
  return "No ad source";
}

bool CrossPromoItem::IsValid(bool hideAlreadyInstalled) const {
  // A frequency of 0 or less switches a game off, and the next check keeps the game from promoting
  // itself.
  if (Frequency <= 0) return false;
  if (AppName == m_ownAppName) return false;
  if (hideAlreadyInstalled && AppInstallChecker::IsAppInstalled(VerifySchema)) return false;
  const DeviceType device = DeviceInfo::GetDeviceType();
  // The editor has no store name to look for, so it is let through before the search.
  if (SupportedDevices.empty() || device == DeviceType::Editor) return true;
  return std::find(SupportedDevices.begin(), SupportedDevices.end(), StoreName(device)) != SupportedDevices.end();
}

CrossPromoShown CrossPromoItem::Shown() const {
  CrossPromoShown shown{AppName, Title, Tagline, AdSource(), ClickURL, {}};
  // The path is handed out once the image is known to be on disk; until then ImagePath keeps its
  // initial value.
  if (CachedImageURL && m_imageOnDisk) shown.ImagePath = *CachedImageURL;
  return shown;
}

}  // namespace vantrel::cross_promo
