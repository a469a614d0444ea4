#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// The player's name and live-event bookkeeping.
class PlayerData {
 public:
  static constexpr const char* DEFAULT_PLAYER_NAME = "Player";

  /// The player's display name. The first read of a record runs the forbidden-words check,
  /// so every loaded record is checked once.
  const std::string& PlayerName();
  /// Stores the name without a check.
  void SetPlayerName(std::string name) { _PlayerName = std::move(name); }

  std::string LastPreEventTrigger;
  std::int32_t LiveEventReminderPopupAppearance = 0;
  std::string LastEventPlayedID = "0";
  std::string LastEventFreeGameTrigger = "0";

 private:
  template <class V>
  friend void Fields(V& v, PlayerData& r);

  std::string _PlayerName = DEFAULT_PLAYER_NAME;
  bool _DidCheckForProfanity = false;  // not stored
};

template <class V>
void Fields(V& v, PlayerData& r) {
  v("_PlayerName", r._PlayerName);
  v("LastPreEventTrigger", r.LastPreEventTrigger);
  v("LiveEventReminderPopupAppearance", r.LiveEventReminderPopupAppearance);
  v("LastEventPlayedID", r.LastEventPlayedID);
  v("LastEventFreeGameTrigger", r.LastEventFreeGameTrigger);
}

}  // namespace yolkrise
