#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/facades/interior_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/interior_data.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "interior/rooms/interior_manager_component.hpp"
#include "interior/scene/interior_room_assembler.hpp"
#include "interior/screen/interior_rooms_screen.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/headless_game.hpp"

namespace yolkrise::testing {

/// The running game in its game scene, with the interior rooms' manager of the start scene.
class InteriorSession {
 public:
  explicit InteriorSession(std::function<void()> atStartUp = {}, std::filesystem::path dataFolder = {})
      : game(std::move(atStartUp), std::move(dataFolder)) {
    started = game.StepUntilScene("GameScene", 10.0);
    manager = game.World().FindObjectOfType<InteriorManagerComponent>();
  }

  /// A furniture model.
  static InteriorFurnitureModel Furniture(std::int32_t id, std::int32_t maxUpgrade) { return {id, "", maxUpgrade}; }
  /// A room of the catalogue.
  static InteriorRoomModel Room(std::int32_t id, std::vector<InteriorFurnitureModel> furniture, bool enabled = true) {
    InteriorRoomModel room;
    room.RoomID = id;
    room.IsEnabled = enabled;
    room.LocalizationKey = "room." + std::to_string(id);
    room.FurnitureUpgradeCost = 50;
    room.FurnitureModelList = std::move(furniture);
    return room;
  }
  void UseRooms(std::vector<InteriorRoomModel> rooms) { manager->Database().RoomModelList = std::move(rooms); }
  /// Saves the progress of one furniture in memory.
  static void Progress(std::int32_t room, std::int32_t furniture, std::int32_t progress) {
    InteriorData& data = *SaveFileAccessor::InteriorData();
    for (InteriorRoomData& saved : data.RoomDataList)
      if (saved.RoomID == room) {
        saved.FurnitureDataList.push_back({furniture, progress});
        return;
      }
    data.RoomDataList.push_back({room, {{furniture, progress}}});
  }
  static InteriorData& Saved() { return *SaveFileAccessor::InteriorData(); }

  GameSession game;
  bool started = false;
  InteriorManagerComponent* manager = nullptr;
};

/// Ended live events whose skin rules the test names.
struct EndedLiveEvents : ILiveEventManager {
  explicit EndedLiveEvents(std::optional<std::vector<std::string>> ruleIds) : rules(std::move(ruleIds)) {
    LiveEventService::Register(this);
  }
  ~EndedLiveEvents() override { LiveEventService::Register(nullptr); }
  EndedLiveEvents(const EndedLiveEvents&) = delete;
  EndedLiveEvents& operator=(const EndedLiveEvents&) = delete;
  std::optional<std::vector<std::string>> OldEventsSkinRuleIDs() const override { return rules; }
  std::optional<std::vector<std::string>> rules;
};

/// A drawn game taken from its title into the interior rooms, tutorial seen, with the house
/// built and a second to settle; false when the scene does not come.
inline bool EnterDrawnInteriorRooms(HeadlessGame& game) {
  vantrel::SettingsStoreUtility::SetBool(InteriorRoomsScreen::kDidShowTutorialKey, true);
  if (!GameFlowManager::LoadInteriorRoomsScene()) return false;
  const bool built = game.StepUntil([&] {
    const auto* assembler = game.World().FindObjectOfType<InteriorRoomAssembler>();
    return assembler && assembler->IsAssembled();
  }, 10.0);
  if (built) game.StepSeconds(1.0);
  return built;
}

}  // namespace yolkrise::testing
