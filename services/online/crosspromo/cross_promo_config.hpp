#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/serialization/json_fwd.hpp"
#include "ui/crosspromo/cross_promo_source.hpp"

namespace vantrel::cross_promo {

/// One promoted game as the backend sends it.
struct CrossPromoGamesConfig {
  std::string appName;
  std::string title;
  int priority = 0;
  int frequency = 0;  // 0 or less removes the game
  int type = 0;       // a CrossPromoType
  std::string device; // store names separated by "|"
  std::string tagline;
  std::optional<std::string> videoUrl;  // percent-encoded; empty or "--" is none
  std::string clickUrl;                 // percent-encoded
  std::string verifySchema;
  std::optional<std::string> imageUrl;
};

struct CrossPromoGlobalConfig {
  bool enableTitleScreen = false;
  bool enableWinScreen = false;
  bool hideAlreadyInstalled = false;
  bool enableInterstitial = false;
};

/// The wrong shape of a configuration: the one in use stays.
class CrossPromoConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The promoted games and the placement switches. Read from the flights' data, where every
/// value comes as text (the numbers "1", the switches "true"), or from the same data cached,
/// or from JSON written with real numbers and switches: both forms are read. "globalconfig"
/// may be one object or a list holding one (the flights' list record).
struct CrossPromoConfig {
  std::vector<CrossPromoGamesConfig> games;
  CrossPromoGlobalConfig globalconfig;

  /// Throws `CrossPromoConfigError` naming the first value of a wrong type.
  static CrossPromoConfig FromJson(const engine::serialization::Json& json);
  /// The same from text; text that is not JSON throws too.
  static CrossPromoConfig FromText(const std::string& text);
};

/// A link names an asset unless it is empty or "--".
bool IsValidInterstitialLink(const std::optional<std::string>& link);

/// One promoted game at run time.
class CrossPromoItem {
 public:
  /// `ownAppName`: the running game, joined to the store link as the referrer;
  /// `cacheFolder`: where the downloaded previews are kept.
  CrossPromoItem(const CrossPromoGamesConfig& config, const std::string& ownAppName, const std::string& cacheFolder);

  std::string AppName, Title, Tagline;
  int Priority = 0, Frequency = 0;
  CrossPromoType Type = CrossPromoType::TitleScreen;
  int RawType = 0;
  std::vector<std::string> SupportedDevices;
  std::string VerifySchema;
  std::optional<std::string> VideoUrl, ImageUrl;  // decoded
  std::string ClickURL;                           // decoded, with the referrer
  std::optional<std::string> VideoPlayerURL, CachedImageURL;

  /// Ready only while every asset it names is on disk (a promotion with none is never ready):
  /// a finished video does not make up for a failed picture.
  bool IsReady() const;
  /// Checks the disk and queues the download of whatever asset is missing.
  void PrepareVideo();
  void PrepareImage();

  int ShownCount() const { return m_shown; }
  bool FilledImpressions() const { return m_shown >= Frequency; }
  void AddOccurence() { ++m_shown; }
  void ClearOccurences() { m_shown = 0; }
  std::string AdSource() const;
  bool IsValid(bool hideAlreadyInstalled) const;

  /// What the panels show.
  CrossPromoShown Shown() const;

 private:
  void Prepare(const std::optional<std::string>& url, const std::optional<std::string>& path, bool& onDisk);
  std::string m_ownAppName;
  bool m_videoOnDisk = false;
  bool m_imageOnDisk = false;
  int m_shown = 0;
  // Downloads that finish after the item was replaced find it gone.
  std::shared_ptr<CrossPromoItem*> m_self = std::make_shared<CrossPromoItem*>(this);

 public:
  ~CrossPromoItem() { *m_self = nullptr; }
  CrossPromoItem(const CrossPromoItem&) = delete;
  CrossPromoItem& operator=(const CrossPromoItem&) = delete;
};

}  // namespace vantrel::cross_promo
