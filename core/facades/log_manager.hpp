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

 private:
  static inline IGameEventLog* s_log = nullptr;
};

}  // namespace yolkrise
