#pragma once

#include <charconv>
#include <string>
#include <vector>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// One row of a leaderboard reply.
struct LeaderboardEntryData {
  std::string UserID;
  std::string Place;

  /// The place as a number; -1 when the text is empty or not a number.
  int PlayerRankInt() const {
    int place = -1;
    const auto [end, error] = std::from_chars(Place.data(), Place.data() + Place.size(), place);
    return error == std::errc() && end == Place.data() + Place.size() && !Place.empty() ? place : -1;
  }
};

/// Finds this device's row in a leaderboard reply. The online services install the device's
/// user ID; until they do no row is this device's.
class LeaderboardRankUtility {
 public:
  static void SetDeviceUserID(std::string id) { s_deviceUserId = std::move(id); }
  static const LeaderboardEntryData* FindMyRankData(const std::vector<LeaderboardEntryData>& rows) {
    if (s_deviceUserId.Get().empty()) return nullptr;
    for (const auto& row : rows)
      if (row.UserID == s_deviceUserId.Get()) return &row;
    return nullptr;
  }

 private:
  static inline vantrel::runtime::StaticSlot<std::string> s_deviceUserId;
};

}  // namespace yolkrise
