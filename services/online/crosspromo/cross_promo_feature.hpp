#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/features/feature.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/serialization/json_fwd.hpp"
#include "services/online/backend/service.hpp"
#include "services/online/crosspromo/cross_promo_config.hpp"
#include "services/online/flights/flights_client.hpp"

namespace engine {
class GameObject;
class VideoPlayer;
}  // namespace engine

namespace vantrel::cross_promo {

/// The promotions' own flights request: hash "crossPromoFlights_lastupdatehash", cache file
/// "CrossPromo". The hash is sent only while that file exists and is stored only once the
/// reply is written to it, so a lost or broken cache makes the backend send the data again.
class CrossPromoFlights {
 public:
  static constexpr const char* kHashKey = "crossPromoFlights_lastupdatehash";
  static flights::FlightsChannel& Get();
  static void Init(Service& service);
  /// Nothing before `Init`.
  static void RequestServerData(const std::string& udid);
  static int FlightVersion() { return Get().FlightVersion(); }
};

/// Plays a promotion's preview on the engine's video player of its own object, looping.
class CrossPromoVideoPlayer : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("CrossPromoVideoPlayer")
 public:
  void Awake() override;
  void PlayVideo(const std::string& url);
  void StopVideo();
  engine::VideoPlayer* Player() const;

  template <class V>
  friend void Fields(V&, CrossPromoVideoPlayer&) {}

 private:
  engine::Ref<engine::VideoPlayer> m_player;
};

/// The maker's other games, promoted inside this one: read from the promotions' flights (and
/// their cache at start), filtered (not this game, not installed when the backend says so,
/// only for this kind of device), ordered by priority (equal priorities keep the backend's
/// order) and grouped by placement. Each placement keeps one current game and moves to the
/// next ready one once it has been shown its frequency of times. Main thread, but for the
/// reading of a delivery, which runs on the thread pool.
class CrossPromoFeature final : public features::Feature, public features::IResumable {
 public:
  using Item = std::shared_ptr<CrossPromoItem>;

  Service GetVRDeals;
  CrossPromoConfig Config;
  std::vector<Item> AvailablePromos;
  std::map<CrossPromoType, std::vector<Item>> AvailablePromosPerType;
  std::map<CrossPromoType, Item> CurrentPromoPerType;

  ~CrossPromoFeature() override;
  features::IFeature* Init(features::IContext& context) override;
  void OnResume() override;

  void Download(CrossPromoType type);
  Item GetPromo(CrossPromoType type);
  /// None when the placement has no list.
  const std::vector<Item>* GetAvailablePromos(CrossPromoType type) const;
  bool IsTypeEnabled(CrossPromoType type) const;

  /// The preview's player, a child of that object.
  void InitVideoPlayer(engine::GameObject& parent);
  CrossPromoVideoPlayer* VideoPlayer() const { return m_videoPlayer.Get(); }
  void StartPlayingPromoVideo(const CrossPromoItem& item);
  void StopPlayingCurrentPromoVideo();

  /// Replaces the configuration and rebuilds the lists.
  void ApplyConfig(CrossPromoConfig config);
  /// Where the previews are kept.
  static std::string CacheFolder();

  template <class V>
  friend void Fields(V& v, CrossPromoFeature& f) {
    ConfigAssetFields(v, f);
    v("GetVRDeals", f.GetVRDeals);
  }

 private:
  void RebuildLists();
  void LoadCache();
  void RequestConfig();
  void HandleData(const engine::serialization::Json& data);
  void HandleFailure(const std::string&) {}

  engine::Ref<CrossPromoVideoPlayer> m_videoPlayer;
  bool m_subscribed = false;
  bool m_noHostLogged = false;
  // A reading that finishes after the feature is gone finds it gone.
  std::shared_ptr<CrossPromoFeature*> m_self = std::make_shared<CrossPromoFeature*>(this);
};

}  // namespace vantrel::cross_promo
