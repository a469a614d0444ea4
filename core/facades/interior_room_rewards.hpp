#pragma once

#include <optional>
#include <string>

#include "core/facades/interior_utility.hpp"

namespace yolkrise {

class InteriorRoomRewardUtility {
 public:
  /// The next room whose room-complete notice is due; none without the rooms.
  static std::optional<std::string> GetNextRoomIdToDisplay() { return std::nullopt; }
  static void RemoveRoomIdToDisplay(const std::string& /*roomId*/) {}
};

}  // namespace yolkrise
