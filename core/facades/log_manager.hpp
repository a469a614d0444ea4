#pragma once

#include <cstdint>
#include <string>

#include "core/runtime/static_slot.hpp"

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
  /// A popup was asked to show by its name; the analytics choose which shows they report.
  virtual void HandlePopupShow(const std::string& /*name*/) {}

  /// Progression and economy reports of the layers below the analytics.
  /// A skin became owned; the method is "Purchase", a rule type's name or an intent.
  virtual void HandleSkinUnlock(const std::string& /*skinKey*/, const std::string& /*method*/) {}
  virtual void HandleDailyLoginRewardCollected(std::int32_t /*amount*/) {}
  virtual void HandleHouseProgressionTierUpgrade(std::int32_t /*tier*/) {}
  virtual void HandleHouseProgressionCoinCollect(std::int32_t /*tier*/) {}
  virtual void HandleInteriorRoomBuild() {}
  /// The player's answers in popups.
  virtual void HandleRatePopupClose() {}
  virtual void HandleRatePopupYes() {}
  virtual void HandleRatePopupNo() {}
  virtual void HandleRateUsAttempt(std::int32_t /*attempts*/, bool /*rated*/) {}
  virtual void HandleRateUsSuccess(std::int32_t /*attempts*/, double /*seconds*/) {}
  virtual void HandleNameChangePopupConfirm() {}
  virtual void HandleNameChangePopupCancel() {}
  virtual void HandleDailyLoginBonusPopupRewardOpen() {}
  virtual void HandleDailyLoginBonusPopupClose() {}
};

/// The analytics event logger's facade; does nothing while no logger is registered.
class LogManager {
 public:
  /// The analytics register their logger; a later one replaces an earlier one.
  static void Register(IGameEventLog* log) { s_log = log; }
  /// Forgets the logger only while it is still the registered one, so that a replaced
  /// logger that goes away leaves its successor in place.
  static void Unregister(const IGameEventLog* log) {
    if (s_log == log) s_log = nullptr;
  }
  /// The registered logger; null while none is.
  static IGameEventLog* SharedInstance() { return s_log; }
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

  static void HandlePopupShow(const std::string& name) {
    if (s_log) s_log->HandlePopupShow(name);
  }

  static void HandleSkinUnlock(const std::string& skinKey, const std::string& method) {
    if (s_log) s_log->HandleSkinUnlock(skinKey, method);
  }
  static void HandleDailyLoginRewardCollected(std::int32_t amount) {
    if (s_log) s_log->HandleDailyLoginRewardCollected(amount);
  }
  static void HandleHouseProgressionTierUpgrade(std::int32_t tier) {
    if (s_log) s_log->HandleHouseProgressionTierUpgrade(tier);
  }
  static void HandleHouseProgressionCoinCollect(std::int32_t tier) {
    if (s_log) s_log->HandleHouseProgressionCoinCollect(tier);
  }
  static void HandleInteriorRoomBuild() { Forward<&IGameEventLog::HandleInteriorRoomBuild>(); }
  static void HandleRatePopupClose() { Forward<&IGameEventLog::HandleRatePopupClose>(); }
  static void HandleRatePopupYes() { Forward<&IGameEventLog::HandleRatePopupYes>(); }
  static void HandleRatePopupNo() { Forward<&IGameEventLog::HandleRatePopupNo>(); }
  static void HandleRateUsAttempt(std::int32_t attempts, bool rated) {
    if (s_log) s_log->HandleRateUsAttempt(attempts, rated);
  }
  static void HandleRateUsSuccess(std::int32_t attempts, double seconds) {
    if (s_log) s_log->HandleRateUsSuccess(attempts, seconds);
  }
  static void HandleNameChangePopupConfirm() { Forward<&IGameEventLog::HandleNameChangePopupConfirm>(); }
  static void HandleNameChangePopupCancel() { Forward<&IGameEventLog::HandleNameChangePopupCancel>(); }
  static void HandleDailyLoginBonusPopupRewardOpen() {
    Forward<&IGameEventLog::HandleDailyLoginBonusPopupRewardOpen>();
  }
  static void HandleDailyLoginBonusPopupClose() { Forward<&IGameEventLog::HandleDailyLoginBonusPopupClose>(); }

 private:
  template <void (IGameEventLog::*Handler)()>
  static void Forward() {
    if (s_log) (s_log->*Handler)();
  }
  static inline vantrel::runtime::StaticSlot<IGameEventLog*> s_log;
};

}  // namespace yolkrise
