#pragma once

namespace yolkrise {

/// What the game's analytics event logger offers the game flow.
class IGameEventLog {
 public:
  virtual ~IGameEventLog() = default;
  /// Logs the game-start event.
  virtual void HandleGameStart() = 0;
};

/// The analytics event logger's facade; does nothing while no logger is registered.
class LogManager {
 public:
  /// The analytics register their logger; null unregisters it.
  static void Register(IGameEventLog* log) { s_log = log; }

  static void HandleGameStart() {
    if (s_log) s_log->HandleGameStart();
  }

 private:
  static inline IGameEventLog* s_log = nullptr;
};

}  // namespace yolkrise
