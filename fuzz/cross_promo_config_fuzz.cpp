// Feeds arbitrary text to the cross-promotion configuration reader, as the flights' data or
// its cached copy would reach it, and builds the promoted games from what it reads. Whatever
// the text: no crash and no exception but the reader's own refusal; a configuration read
// writes back, with real numbers and switches or with every value as text (the flights'
// form, "globalconfig" as a one-record list), and reads again to the same; and every preview
// a game would keep on disk is a plain file name inside the cache folder.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/serialization/json_fields.hpp"
#include "fuzz/fuzz_data_folder.hpp"
#include "fuzz/fuzz_input.hpp"
#include "services/online/crosspromo/cross_promo_config.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"

namespace {

using engine::serialization::Json;
using vantrel::cross_promo::CrossPromoConfig;
using vantrel::cross_promo::CrossPromoGamesConfig;

// The configuration written back; `asText` writes every number and switch as text.
Json WrittenBack(const CrossPromoConfig& config, bool asText) {
  const auto number = [asText](int value) { return asText ? Json(std::to_string(value)) : Json(value); };
  const auto flag = [asText](bool value) { return asText ? Json(value ? "true" : "false") : Json(value); };
  Json games = Json::array();
  for (const CrossPromoGamesConfig& game : config.games) {
    Json written = {{"appName", game.appName},   {"title", game.title},           {"priority", number(game.priority)},
                    {"frequency", number(game.frequency)}, {"type", number(game.type)}, {"device", game.device},
                    {"tagline", game.tagline},   {"clickUrl", game.clickUrl},     {"verifySchema", game.verifySchema}};
    written["videoUrl"] = game.videoUrl ? Json(*game.videoUrl) : Json(nullptr);
    written["imageUrl"] = game.imageUrl ? Json(*game.imageUrl) : Json(nullptr);
    games.push_back(std::move(written));
  }
  const auto& global = config.globalconfig;
  Json switches = {{"enableTitleScreen", flag(global.enableTitleScreen)},
                   {"enableWinScreen", flag(global.enableWinScreen)},
                   {"hideAlreadyInstalled", flag(global.hideAlreadyInstalled)},
                   {"enableInterstitial", flag(global.enableInterstitial)}};
  return {{"games", std::move(games)}, {"globalconfig", asText ? Json::array({std::move(switches)}) : std::move(switches)}};
}

bool SameGame(const CrossPromoGamesConfig& a, const CrossPromoGamesConfig& b) {
  return a.appName == b.appName && a.title == b.title && a.priority == b.priority && a.frequency == b.frequency &&
         a.type == b.type && a.device == b.device && a.tagline == b.tagline && a.videoUrl == b.videoUrl &&
         a.clickUrl == b.clickUrl && a.verifySchema == b.verifySchema && a.imageUrl == b.imageUrl;
}

bool Same(const CrossPromoConfig& a, const CrossPromoConfig& b) {
  if (a.games.size() != b.games.size()) return false;
  for (std::size_t i = 0; i < a.games.size(); ++i)
    if (!SameGame(a.games[i], b.games[i])) return false;
  const auto& x = a.globalconfig;
  const auto& y = b.globalconfig;
  return x.enableTitleScreen == y.enableTitleScreen && x.enableWinScreen == y.enableWinScreen &&
         x.hideAlreadyInstalled == y.hideAlreadyInstalled && x.enableInterstitial == y.enableInterstitial;
}

void CheckPreview(const std::optional<std::string>& link, const std::optional<std::string>& file,
                  const std::filesystem::path& cache) {
  const auto& folder = yolkrise::fuzz::FuzzDataFolder::Get();
  if (vantrel::cross_promo::IsValidInterstitialLink(link) != file.has_value()) std::abort();
  if (!file) return;
  const std::filesystem::path path(*file);
  if (path.parent_path() != cache || !folder.Holds(path)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(yolkrise::fuzz::InputText(data, size));
  CrossPromoConfig config;
  try {
    config = CrossPromoConfig::FromText(text);
  } catch (const vantrel::cross_promo::CrossPromoConfigError&) {
    return 0;
  }
  for (const bool asText : {false, true}) {
    try {
      if (!Same(CrossPromoConfig::FromJson(WrittenBack(config, asText)), config)) std::abort();
    } catch (const vantrel::cross_promo::CrossPromoConfigError&) {
      std::abort();  // what the reader gave it must read again
    }
  }
  // The game's own cache folder, under the data folder.
  (void)yolkrise::fuzz::FuzzDataFolder::Get();
  const std::string cache = vantrel::cross_promo::CrossPromoFeature::CacheFolder();
  for (const CrossPromoGamesConfig& game : config.games) {
    const vantrel::cross_promo::CrossPromoItem item(game, "yolkrise", cache);
    CheckPreview(item.VideoUrl, item.VideoPlayerURL, cache);
    CheckPreview(item.ImageUrl, item.CachedImageURL, cache);
    if (item.Frequency != game.frequency || item.RawType != game.type) std::abort();
  }
  return 0;
}
