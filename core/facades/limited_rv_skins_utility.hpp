#pragma once

#include "core/facades/popup_outcome_events.hpp"
#include "core/facades/skin_rule_handle.hpp"
#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the economy's limited rewarded-skins manager does: keeps the rules of the skins won
/// only by a video, decides when their popup is offered, and shows it, raising the facade's
/// `PopupDismissed` when it closes or `PopupShowFailed` at once.
class ILimitedRVSkinsOffer {
 public:
  virtual ~ILimitedRVSkinsOffer() = default;
  virtual void InitLimitedRVSkins() = 0;
  virtual bool CanDisplayLimitedRVSkinsPopup() const = 0;
  /// The next locked limited skin's rule, moving the offer on; none when all are unlocked.
  virtual SkinUnlockRuleHandle GetCurrentLimitedRVSkiUnlockRule() = 0;
  virtual void TryToDisplayLimitedRVSkinsPopup() = 0;
};

/// The limited rewarded-skins facade of the economy. While no manager is registered nothing
/// is offered, no rule is answered and the show-failed event is raised at once.
class LimitedRVSkinsUtility {
 public:
  /// The economy registers its manager; null unregisters it.
  static void Register(ILimitedRVSkinsOffer* offer) { s_offer = offer; }
  static bool IsRegistered() { return s_offer != nullptr; }

  static vantrel::runtime::Event<>& PopupDismissed() { return s_events.PopupDismissed; }
  static vantrel::runtime::Event<>& PopupShowFailed() { return s_events.PopupShowFailed; }

  /// Rebuilds the manager's rule list (the rule database calls this after each configuration).
  static void InitLimitedRVSkins() {
    if (s_offer) s_offer->InitLimitedRVSkins();
  }
  static bool CanDisplayLimitedRVSkinsPopup() { return s_offer && s_offer->CanDisplayLimitedRVSkinsPopup(); }
  static SkinUnlockRuleHandle GetCurrentLimitedRVSkiUnlockRule() {
    return s_offer ? s_offer->GetCurrentLimitedRVSkiUnlockRule() : nullptr;
  }

  static void TryToDisplayLimitedRVSkinsPopup() {
    if (s_offer)
      s_offer->TryToDisplayLimitedRVSkinsPopup();
    else
      s_events.PopupShowFailed.Raise();
  }

 private:
  static inline vantrel::runtime::StaticSlot<ILimitedRVSkinsOffer*> s_offer;
  static inline PopupOutcomeEvents s_events;
};

}  // namespace yolkrise
