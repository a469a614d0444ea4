#pragma once

#include <optional>
#include <string>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the title and the skin popups ask of the interior rooms. Until the rooms are built
/// there is no room to name; the opt-in flag is set while the title's interior-rooms opt-in
/// popup is up (its close clears it), and the skin-unlock popups wait while it is set.
class InteriorUtility {
 public:
  static bool IsOptInPopupShowing() { return s_optInPopupShowing; }
  static void SetOptInPopupShowing(bool showing) { s_optInPopupShowing = showing; }
  /// The localisation key of the room's name; none without the rooms.
  static std::optional<std::string> GetRoomLocalizationKey(const std::string& /*roomId*/) { return std::nullopt; }

 private:
  static inline vantrel::runtime::StaticSlot<bool> s_optInPopupShowing{false};
};

}  // namespace yolkrise
