#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/facades/interior_room_models.hpp"
#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// What the interior rooms' manager answers: the catalogue and the three questions about
/// the saved progress (is a room done, how much of it, which room is being furnished).
class IInteriorManager {
 public:
  virtual ~IInteriorManager() = default;
  virtual const InteriorRoomModel* GetRoomModelWithID(std::int32_t roomId) const = 0;
  virtual const std::vector<InteriorRoomModel>* GetRoomModelList() const = 0;
  virtual std::vector<const InteriorRoomModel*> GetEnabledRoomModelList() const = 0;
  virtual const InteriorRoomModel* CurrentHighestUnlockedRoom() const = 0;
  virtual bool CheckRoomIsComplete(std::int32_t roomId) const = 0;
  virtual std::int32_t CheckRoomFurnitureCompleteCount(std::int32_t roomId) const = 0;
};

/// The interior rooms for the rest of the game. While no manager is registered there is no
/// room, nothing is complete and nothing is counted. The opt-in flag is set while the title's
/// opt-in popup is up (its close clears it); the skin-unlock popups wait while it is set.
class InteriorUtility {
 public:
  static void RegisterManagerComponent(IInteriorManager* manager) { s_manager = manager; }
  /// Forgets the manager only when it is the registered one.
  static void UnregisterManagerComponent(const IInteriorManager* manager) {
    if (s_manager == manager) s_manager = nullptr;
  }
  static bool IsRegistered() { return s_manager != nullptr; }

  static const InteriorRoomModel* GetRoomModelWithID(std::int32_t roomId) {
    return s_manager ? s_manager->GetRoomModelWithID(roomId) : nullptr;
  }
  static const std::vector<InteriorRoomModel>* GetRoomModelList() { return s_manager ? s_manager->GetRoomModelList() : nullptr; }
  static std::vector<const InteriorRoomModel*> GetEnabledRoomModelList() {
    return s_manager ? s_manager->GetEnabledRoomModelList() : std::vector<const InteriorRoomModel*>{};
  }
  static const InteriorRoomModel* GetCurrentHighestUnlockedRoom() {
    return s_manager ? s_manager->CurrentHighestUnlockedRoom() : nullptr;
  }
  static bool CheckRoomIsComplete(std::int32_t roomId) { return s_manager && s_manager->CheckRoomIsComplete(roomId); }
  static std::int32_t CheckRoomFurnitureCompleteCount(std::int32_t roomId) {
    return s_manager ? s_manager->CheckRoomFurnitureCompleteCount(roomId) : 0;
  }

  /// The room finished last since the game started (0 before any).
  static std::int32_t LastCompletedRoomID() { return s_lastCompletedRoomId; }
  static void SetLastCompletedRoomID(std::int32_t roomId) { s_lastCompletedRoomId = roomId; }

  static bool IsOptInPopupShowing() { return s_optInPopupShowing; }
  static void SetOptInPopupShowing(bool showing) { s_optInPopupShowing = showing; }

  /// The localisation key of the room's name, the room named by its decimal ID; none for
  /// text that is no number or a room the catalogue does not hold.
  static std::optional<std::string> GetRoomLocalizationKey(const std::string& roomId) {
    std::int32_t id = 0;
    const char* end = roomId.data() + roomId.size();
    const auto [last, error] = std::from_chars(roomId.data(), end, id);
    if (error != std::errc() || last != end) return std::nullopt;
    const InteriorRoomModel* room = GetRoomModelWithID(id);
    if (!room) return std::nullopt;
    return room->LocalizationKey;
  }

 private:
  static inline engine::StaticSlot<IInteriorManager*> s_manager;
  static inline engine::StaticSlot<std::int32_t> s_lastCompletedRoomId{0};
  static inline engine::StaticSlot<bool> s_optInPopupShowing{false};
};

}  // namespace yolkrise
