#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/observing/typed_observer_message.hpp"
#include "engine/statics/static_slot.hpp"

namespace vantrel::cross_promo {

/// The placements a promotion can be shown in.
enum class CrossPromoType { TitleScreen = 0, WinScreen = 1, Other = 2, Interstitial = 3, Banner = 4 };
inline constexpr int kCrossPromoTypeCount = 5;

/// The placement's name as analytics write it.
constexpr std::string_view CrossPromoTypeName(CrossPromoType type) {
  switch (type) {
    case CrossPromoType::TitleScreen: return "TitleScreen";
    case CrossPromoType::WinScreen: return "WinScreen";
    case CrossPromoType::Other: return "Other";
    case CrossPromoType::Interstitial: return "Interstitial";
    case CrossPromoType::Banner: return "Banner";
  }
  return "Other";
}

/// After every rebuild of the promotion lists.
class CrossPromosReadyMessage : public observing::TypedObserverMessage<CrossPromosReadyMessage> {};
/// After every finished video or image download, whether it succeeded or not.
class CrossPromoAssetDownloadedMessage : public observing::TypedObserverMessage<CrossPromoAssetDownloadedMessage> {};

/// What a panel shows of one promoted game.
struct CrossPromoShown {
  std::string AppName;
  std::string Title;    // shown as it is
  std::string Tagline;  // a localisation key
  std::string AdSource;
  std::string ClickURL;
  std::string ImagePath;  // the downloaded picture, empty when there is none
};

/// The cross-promotion service as the panels see it; the online services register it.
class ICrossPromoSource {
 public:
  virtual ~ICrossPromoSource() = default;
  /// A promotion of that placement, its preview started and its shown count raised; none
  /// when there is nothing ready to show.
  virtual std::optional<CrossPromoShown> TryShowPromo(CrossPromoType type) = 0;
  /// Whether that placement has a promotion to show now (nothing is counted as shown).
  virtual bool IsPromoReady(CrossPromoType type) = 0;
  /// Counts one display towards the backend log's interval; true every interval-th time.
  virtual bool CountShownAndAskToLog() = 0;
  virtual void StopVideo() = 0;
  /// The display or the press, for analytics.
  virtual void LogPromo(CrossPromoType type, std::string_view state, const CrossPromoShown& promo, bool toVrLogs) = 0;
};

class CrossPromoSource {
 public:
  static ICrossPromoSource* Get() { return s_source; }
  static void Register(ICrossPromoSource* source) { s_source = source; }
  static void Unregister(const ICrossPromoSource* source) {
    if (s_source == source) s_source = nullptr;
  }

 private:
  static inline engine::StaticSlot<ICrossPromoSource*> s_source;
};

}  // namespace vantrel::cross_promo
