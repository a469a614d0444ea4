#pragma once

#include <optional>
#include <string>

namespace yolkrise {

/// What the skin popups ask of the interior rooms. Until the rooms are built there is no
/// room to name and no room-complete notice due; the opt-in popup flag is set by the title
/// screen while the rooms' opt-in popup shows.
class InteriorUtility {
 public:
  static bool IsOptInPopupShowing() { return s_optInPopupShowing; }
  static void SetOptInPopupShowing(bool showing) { s_optInPopupShowing = showing; }
  /// The localisation key of the room's name; none without the rooms.
  static std::optional<std::string> GetRoomLocalizationKey(const std::string& /*roomId*/) { return std::nullopt; }

 private:
  static inline bool s_optInPopupShowing = false;
};

class InteriorRoomRewardUtility {
 public:
  /// The next room whose room-complete notice is due; none without the rooms.
  static std::optional<std::string> GetNextRoomIdToDisplay() { return std::nullopt; }
  static void RemoveRoomIdToDisplay(const std::string& /*roomId*/) {}
};

}  // namespace yolkrise
