#pragma once

#include <cstdint>
#include <memory>

#include "engine/object/ref.hpp"
#include "engine/statics/static_reset.hpp"
#include "engine/video/video_player.hpp"
#include "services/online/crosspromo/cross_promo_config.hpp"

namespace vantrel::crosspromo {
class CrossPromoFeature;
class CrossPromoItem;
class CrossPromosReadyMessage;
}  // namespace vantrel::crosspromo

namespace yolkrise {

/// The game's way to the cross-promotion feature: which promotion a placement shows (its
/// preview starts and its display is counted), the assets fetched after every rebuild of the
/// lists for the placements the configuration switches on, and the throttle of the extra
/// backend log of displays.
class CrossPromoService {
 public:
  CrossPromoService() = delete;

  /// `video`: the player the previews play on (may be null).
  static void Init(vantrel::crosspromo::CrossPromoFeature* feature, engine::VideoPlayer* video);
  static bool IsInitialised() { return s_feature != nullptr; }
  /// The promotion for the placement, its video started and its display counted; null for none.
  static std::shared_ptr<vantrel::crosspromo::CrossPromoItem> TryShowPromo(vantrel::crosspromo::CrossPromoType type);
  static void OnCrossPromoShown() { ++s_shown; }
  /// True once every `CrossPromoLoggingInterval` displays (of all placements together).
  static bool ShouldLogCrossPromoToVrLogs();
  static void StopVideo();
  static void Reset();

 private:
  static void HandleReady(const vantrel::crosspromo::CrossPromosReadyMessage& message);
  static void DownloadSwitchedOn();

  static inline vantrel::crosspromo::CrossPromoFeature* s_feature = nullptr;
  static inline engine::Ref<engine::VideoPlayer> s_video;
  static inline std::int32_t s_shown = 0;
  static inline bool s_subscribed = false;
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace yolkrise
