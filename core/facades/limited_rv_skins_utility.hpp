#pragma once

#include "core/facades/popup_outcome_events.hpp"

namespace yolkrise {

/// What the economy's limited rewarded-skins offer does: shows its popup when a skin is on
/// offer and raises the facade's `PopupDismissed` when it closes, or `PopupShowFailed` at once.
class ILimitedRVSkinsOffer {
 public:
  virtual ~ILimitedRVSkinsOffer() = default;
  virtual void TryToDisplayLimitedRVSkinsPopup() = 0;
};

/// The limited rewarded-skins facade of the economy. While no offer is registered nothing is
/// shown and the show-failed event is raised at once.
class LimitedRVSkinsUtility {
 public:
  /// The economy registers its offer; null unregisters it.
  static void Register(ILimitedRVSkinsOffer* offer) { s_offer = offer; }

  static vantrel::runtime::Event<>& PopupDismissed() { return s_events.PopupDismissed; }
  static vantrel::runtime::Event<>& PopupShowFailed() { return s_events.PopupShowFailed; }

  static void TryToDisplayLimitedRVSkinsPopup() {
    if (s_offer)
      s_offer->TryToDisplayLimitedRVSkinsPopup();
    else
      s_events.PopupShowFailed.Raise();
  }

 private:
  static inline ILimitedRVSkinsOffer* s_offer = nullptr;
  static inline PopupOutcomeEvents s_events;
};

}  // namespace yolkrise
