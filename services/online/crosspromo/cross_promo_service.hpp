#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "ui/crosspromo/cross_promo_source.hpp"

namespace vantrel::cross_promo {

class CrossPromoManagerComponent;

/// The game's way to the promotions: after every rebuild of the lists it fetches the assets
/// of the placements the local configuration switches on (`CrossPromoTitleScreen`,
/// `CrossPromoInterstitial`) and of the win screen's and the settings' placements (which the
/// backend's switches alone decide), hands the panels a promotion to show, and says every how many
/// displays (`CrossPromoLoggingInterval`, all placements together) the backend's log hears of
/// one. Registered as the panels' `CrossPromoSource`. Main thread.
class CrossPromoService final : public ICrossPromoSource {
 public:
  static CrossPromoService& Instance();
  static void Init(CrossPromoManagerComponent* manager, std::shared_ptr<CrossPromoFeature> feature);
  static void Reset();

  std::optional<CrossPromoShown> TryShowPromo(CrossPromoType type) override;
  bool IsPromoReady(CrossPromoType type) override;
  bool CountShownAndAskToLog() override;
  void StopVideo() override;
  void LogPromo(CrossPromoType type, std::string_view state, const CrossPromoShown& promo, bool toVrLogs) override;

  void OnCrossPromoShown() { ++m_shown; }
  bool ShouldLogCrossPromoToVrLogs();
  CrossPromoFeature* Feature() const { return m_feature.get(); }

 private:
  void HandleReady(const CrossPromosReadyMessage&);

  CrossPromoManagerComponent* m_manager = nullptr;
  std::shared_ptr<CrossPromoFeature> m_feature;
  int m_shown = 0;
  bool m_subscribed = false;
};

/// Wires the promotions into start-up: makes the preview's player under its own object, then
/// a frame later sets up the service with the context's feature (without holding the rest of
/// the start-up back).
class CrossPromoManagerComponent : public runtime::VantrelBehaviour, public runtime::IGameComponent {
  ENGINE_COMPONENT("CrossPromoManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  /// The feature the service is set up with; the surviving context's when none was given.
  std::shared_ptr<CrossPromoFeature> _Feature;

  template <class V>
  friend void Fields(V&, CrossPromoManagerComponent&) {}

 private:
  engine::Routine SetUpService();
};

}  // namespace vantrel::cross_promo
