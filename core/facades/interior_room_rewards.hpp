#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/facades/interior_utility.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"

namespace yolkrise {

/// The rooms whose completion the skin-unlock popup has still to announce, oldest first, kept
/// in the settings store as a comma list (every item preceded by ","). The room rewards add
/// to it; the skin-unlock popup reads and removes.
class InteriorRoomRewardUtility {
 public:
  static constexpr std::string_view kRoomIdsForPopupDisplayKey = "RoomIDsForPopupDisplay";
  static constexpr std::int32_t kNoRoom = -1;

  /// The queue as stored, the empty items of the list format left out.
  static std::vector<std::string> CurrentRoomIdsToDisplay() {
    std::vector<std::string> items = vantrel::SettingsStoreUtility::LoadListFromString(kRoomIdsForPopupDisplayKey);
    items.erase(std::remove_if(items.begin(), items.end(), [](const std::string& item) { return item.empty(); }), items.end());
    return items;
  }
  static void AddRoomIdToDisplay(std::int32_t roomId) {
    std::vector<std::string> items = CurrentRoomIdsToDisplay();
    items.push_back(std::to_string(roomId));
    vantrel::SettingsStoreUtility::SaveStringList(items, kRoomIdsForPopupDisplayKey);
  }
  /// Removes every item naming the room.
  static void RemoveRoomIdToDisplay(std::int32_t roomId) { RemoveItem(std::to_string(roomId)); }
  static void RemoveRoomIdToDisplay(const std::string& roomId) { RemoveItem(roomId); }
  /// The oldest queued room; `kNoRoom` when the queue is empty or its first item is no number.
  static std::int32_t NextRoomIdToDisplay() {
    const std::vector<std::string> items = CurrentRoomIdsToDisplay();
    if (items.empty()) return kNoRoom;
    return ParseRoomId(items.front()).value_or(kNoRoom);
  }
  /// The skin-unlock popup's reading: the oldest room as text, none when nothing is queued. An
  /// item at the front that is no number would hold every later room back for good, so it is
  /// dropped (logged) and the next one answers.
  static std::optional<std::string> GetNextRoomIdToDisplay() {
    for (;;) {
      const std::vector<std::string> items = CurrentRoomIdsToDisplay();
      if (items.empty()) return std::nullopt;
      if (const std::optional<std::int32_t> id = ParseRoomId(items.front())) return std::to_string(*id);
      engine::Log::Warning("Interior rooms: the queued room '" + items.front() + "' is no room ID; it is dropped");
      RemoveItem(items.front());
    }
  }
  static std::optional<std::int32_t> ParseRoomId(std::string_view text) {
    std::int32_t id = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, id);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return id;
  }

 private:
  static void RemoveItem(const std::string& item) {
    std::vector<std::string> items = CurrentRoomIdsToDisplay();
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    vantrel::SettingsStoreUtility::SaveStringList(items, kRoomIdsForPopupDisplayKey);
  }
};

}  // namespace yolkrise
