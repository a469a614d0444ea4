#pragma once

#include <cstdint>

#include "core/facades/popup_outcome_events.hpp"
#include "core/utility/random_picker.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class DailyLoginBonusPopupController;
class DailyLoginBonusPopupManagerComponent;

/// Decides whether the post-game chain offers the daily login bonus and runs it: the box
/// of the "DailyLoginBonus" popup pays one equally likely amount of `DailyLoginBonusRewards`
/// once per period of the "DAILY_BONUS_LOGIN" daily reset.
///
/// Opening collects the period before it pays, and both are handed to the store in the same
/// frame, the period's record first: a run that ends between the two writes loses that
/// bonus rather than paying it a second time. A box opened while the period is used up (a
/// second box, a popup left over from yesterday) pays nothing.
class DailyLoginBonusService final {
 public:
  static constexpr const char* kPopupName = "DailyLoginBonus";
  static constexpr const char* kDailyResetName = "DAILY_BONUS_LOGIN";
  static constexpr const char* kOpenSound = "SFX_InGame_Perfect";
  static constexpr int kCollectCoinAnimations = 10;

  DailyLoginBonusService() = delete;

  /// Keeps the manager and reads the amounts of the configuration, in order; amounts below
  /// 1 are left out and logged.
  static void Register(DailyLoginBonusPopupManagerComponent* manager);
  /// Forgets the manager when it is this one.
  static void Unregister(const DailyLoginBonusPopupManagerComponent* manager);

  /// The amount drawn when the box was opened, 0 once collected; 0 without a manager.
  static std::int32_t RewardAmount();
  static void SetRewardAmount(std::int32_t amount);
  static bool IsRewardCollected();
  static int RewardAmountCount() { return s_rewardAmounts.Count(); }

  static bool CanDisplayDailyLoginBonusPopup();
  /// Shows the popup when it may be shown, else raises `PopupShowFailed`.
  static void DisplayDailyLoginBonusPopupIfPossible();

  // The popup's three handlers.
  static void HandleRewardOpened();
  static void HandleRewardCollected();
  static void HandlePopupDismissed();

  /// The popup shown last, while it lives.
  static DailyLoginBonusPopupController* Popup();
  static vantrel::runtime::Event<>& PopupShowFailed() { return s_events.PopupShowFailed; }
  static vantrel::runtime::Event<>& PopupDismissed() { return s_events.PopupDismissed; }

  /// Nothing registered, no handlers (tests).
  static void Reset();

 private:
  static void ShowPopup();
  static void HidePopup();

  static inline engine::Ref<DailyLoginBonusPopupManagerComponent> s_manager;
  static inline engine::Ref<DailyLoginBonusPopupController> s_popup;
  static inline vantrel::runtime::RandomPicker<std::int32_t> s_rewardAmounts;
  static inline PopupOutcomeEvents s_events;
};

}  // namespace yolkrise
