#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// What the game's analytics event logger offers the game flow.
class IGameEventLog {
 public:
  virtual ~IGameEventLog() = default;
  /// Logs a change of the player's skin.
  virtual void HandleSkinChange(const std::string& /*skinKey*/) {}
  /// Logs a skin bought with coins.
  virtual void HandleSkinPurchase(const std::string& /*skinKey*/, int /*cost*/) {}
  /// Logs the game-start event.
  virtual void HandleGameStart() = 0;
  /// Logs the game-end event of the run; the game type as its number.
  virtual void HandleGameEnd(std::int32_t /*gameType*/) {}
  /// A popup was asked to show; the analytics report the show of these popups.
  virtual void HandleSecretSkinPopupShow() {}
  virtual void HandleAboutPopupShow() {}
  virtual void HandleNameChangePopupShow() {}
  virtual void HandleNotEnoughCoinsPopupShow() {}
  virtual void HandlePreRegistrationRewardPopupShow() {}
  virtual void HandleLoadInPopupShow() {}
  virtual void HandleRatePopupShow() {}
  virtual void HandleDailyLoginBonusPopupShow() {}
  virtual void HandleLiveEventReminderPopupShow() {}
  virtual void HandleLiveEventFreeEventPopupShow() {}
  virtual void HandleSlotMachinePopupShow() {}
  virtual void HandleLimitedRVSkinPopupShow() {}
  /// The title collected the house's generated coins at this tier.
  virtual void HandleHouseProgressionCoinCollect(std::int32_t /*tier*/) {}
};

/// The analytics event logger's facade; does nothing while no logger is registered.
class LogManager {
 public:
  /// The analytics register their logger; null unregisters it.
  static void Register(IGameEventLog* log) { s_log = log; }
  static void HandleSkinChange(const std::string& skinKey) {
    if (s_log) s_log->HandleSkinChange(skinKey);
  }
  static void HandleSkinPurchase(const std::string& skinKey, int cost) {
    if (s_log) s_log->HandleSkinPurchase(skinKey, cost);
  }

  static void HandleGameStart() {
    if (s_log) s_log->HandleGameStart();
  }
  static void HandleGameEnd(std::int32_t gameType) {
    if (s_log) s_log->HandleGameEnd(gameType);
  }

  static void HandleHouseProgressionCoinCollect(std::int32_t tier) {
    if (s_log) s_log->HandleHouseProgressionCoinCollect(tier);
  }

  static void HandleSecretSkinPopupShow() { Forward<&IGameEventLog::HandleSecretSkinPopupShow>(); }
  static void HandleAboutPopupShow() { Forward<&IGameEventLog::HandleAboutPopupShow>(); }
  static void HandleNameChangePopupShow() { Forward<&IGameEventLog::HandleNameChangePopupShow>(); }
  static void HandleNotEnoughCoinsPopupShow() { Forward<&IGameEventLog::HandleNotEnoughCoinsPopupShow>(); }
  static void HandlePreRegistrationRewardPopupShow() { Forward<&IGameEventLog::HandlePreRegistrationRewardPopupShow>(); }
  static void HandleLoadInPopupShow() { Forward<&IGameEventLog::HandleLoadInPopupShow>(); }
  static void HandleRatePopupShow() { Forward<&IGameEventLog::HandleRatePopupShow>(); }
  static void HandleDailyLoginBonusPopupShow() { Forward<&IGameEventLog::HandleDailyLoginBonusPopupShow>(); }
  static void HandleLiveEventReminderPopupShow() { Forward<&IGameEventLog::HandleLiveEventReminderPopupShow>(); }
  static void HandleLiveEventFreeEventPopupShow() { Forward<&IGameEventLog::HandleLiveEventFreeEventPopupShow>(); }
  static void HandleSlotMachinePopupShow() { Forward<&IGameEventLog::HandleSlotMachinePopupShow>(); }
  static void HandleLimitedRVSkinPopupShow() { Forward<&IGameEventLog::HandleLimitedRVSkinPopupShow>(); }

 private:
  template <void (IGameEventLog::*Handler)()>
  static void Forward() {
    if (s_log) (s_log->*Handler)();
  }
  static inline IGameEventLog* s_log = nullptr;
};

}  // namespace yolkrise
