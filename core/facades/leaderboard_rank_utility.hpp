#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// One row of a leaderboard: its player's device identifier and place, then what the
/// screens show of it.
struct LeaderboardEntryData {
  /// The row's player's device identifier; blanked in every row but the player's own.
  std::string UserID;
  /// The 1-based place in decimal, or "-" / "500+" for the player's own stand-alone row.
  std::string Place;
  std::string PlayerSkinKey;
  std::string PlayerName;
  /// The score as the backend sent it, or "-".
  std::string PlayerScore;

  /// The place as a number; -1 when the text is empty or not a number.
  int PlayerRankInt() const {
    int place = -1;
    const auto [end, error] = std::from_chars(Place.data(), Place.data() + Place.size(), place);
    return error == std::errc() && end == Place.data() + Place.size() && !Place.empty() ? place : -1;
  }
};

/// The row type under the name the leaderboard screens know it by.
using LeaderboardRankData = LeaderboardEntryData;

/// Finds this device's row in a leaderboard reply. The online services install the device's
/// user ID; until they do no row is this device's.
class LeaderboardRankUtility {
 public:
  static void SetDeviceUserID(std::string id) { s_deviceUserId = std::move(id); }
  static const std::string& DeviceUserID() { return s_deviceUserId.Get(); }

  /// Device identifiers match ignoring ASCII letter case: the backend may hand the
  /// identifier back in another case, and the rows and this lookup must agree on one rule.
  static bool IsSameUser(std::string_view a, std::string_view b) {
    if (a.empty() || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
  }
  static const LeaderboardEntryData* FindMyRankData(const std::vector<LeaderboardEntryData>& rows) {
    if (s_deviceUserId.Get().empty()) return nullptr;
    for (const auto& row : rows)
      if (IsSameUser(row.UserID, s_deviceUserId.Get())) return &row;
    return nullptr;
  }

 private:
  static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

  static inline engine::StaticSlot<std::string> s_deviceUserId;
};

}  // namespace yolkrise
