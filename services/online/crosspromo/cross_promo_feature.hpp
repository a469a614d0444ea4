#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/features/feature.hpp"
#include "core/observing/observer_message.hpp"
#include "engine/serialization/json_fwd.hpp"
#include "services/online/backend/service.hpp"
#include "services/online/crosspromo/cross_promo_config.hpp"
#include "services/online/crosspromo/cross_promo_download_manager.hpp"
#include "services/online/crosspromo/cross_promo_item.hpp"
#include "services/online/flights/flights_client.hpp"

namespace vantrel::crosspromo {

/// The promotion lists were rebuilt.
class CrossPromosReadyMessage : public observing::ObserverMessage {};
/// A promotion asset's download ended, whether or not it succeeded.
class CrossPromoAssetDownloadedMessage : public observing::ObserverMessage {};

/// The maker's other games, promoted in the game's panels. The list is a flights reply of
/// the backend ("CrossPromo" cache file in the data folder, with the hash that stands for it
/// sent only while that file exists), filtered (never this game, optionally nothing already
/// installed, only games for this device), ordered by priority (equal priorities keep the
/// backend's order) and grouped by placement. Each game's preview video and image are
/// fetched into a cache folder; a game is ready once every asset it has is there. Each
/// placement shows its current game for `frequency` displays, then turns to the next ready one.
///
/// Replies are remote data: one whose members have the wrong types leaves the configuration
/// as it was, logged; a cache file that is not JSON is deleted, logged.
class CrossPromoFeature final : public features::Feature, public features::IResumable, public features::IUpdateable {
 public:
  static constexpr const char* kHashKey = "crossPromoFlights_lastupdatehash";
  static constexpr const char* kCacheFolderName = "CrossPromoAssets";

  Service GetVRDeals;

  CrossPromoFeature();
  ~CrossPromoFeature() override;

  features::IFeature* Init(features::IContext& context) override;
  void OnResume() override { RequestConfiguration(); }
  void OnUpdate(float) override;

  /// Asks the backend for the promotion list.
  void RequestConfiguration();
  /// Reads the cache file, when there is one, and rebuilds from it.
  void LoadCache();
  /// Takes a reply or cached text's data: a whole new configuration, or none when it does not fit.
  bool ApplyConfiguration(const engine::serialization::Json& data);
  /// Fetches the assets of every promotion of the placement.
  void Download(CrossPromoType type);
  /// The promotion to show in the placement now; null for none.
  std::shared_ptr<CrossPromoItem> GetPromo(CrossPromoType type);
  const std::vector<std::shared_ptr<CrossPromoItem>>* GetAvailablePromos(CrossPromoType type) const;
  bool IsTypeEnabled(CrossPromoType type) const;

  const CrossPromoConfig& Config() const { return m_config; }
  const std::vector<std::shared_ptr<CrossPromoItem>>& AvailablePromos() const { return m_available; }
  /// The web client downloads go through; the world's at `Init`.
  void SetWebClient(engine::WebRequestSystem* web);
  static std::filesystem::path CacheFolder();

  template <class V>
  friend void Fields(V& v, CrossPromoFeature& f) {
    ConfigAssetFields(v, f);
    v("GetVRDeals", f.GetVRDeals);
  }

 private:
  void Rebuild();
  void Prepare(const std::shared_ptr<CrossPromoItem>& item, const std::string& url,
               const std::optional<std::filesystem::path>& file);

  flights::FlightsChannel m_channel;
  CrossPromoConfig m_config;
  std::vector<std::shared_ptr<CrossPromoItem>> m_available;
  std::map<CrossPromoType, std::vector<std::shared_ptr<CrossPromoItem>>> m_perType;
  std::map<CrossPromoType, std::shared_ptr<CrossPromoItem>> m_current;
  std::unique_ptr<CrossPromoDownloadManager> m_downloads;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace vantrel::crosspromo
