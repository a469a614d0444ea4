#pragma once

#include <cstdint>
#include <vector>

#include "core/facades/interior_utility.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/scene/asset_ref.hpp"

namespace yolkrise {

class SharedAppConfig;

/// Owns the catalogue of the interior rooms (shipped, its rooms switched, renamed and
/// repriced by the configuration in memory) and answers, from the saved progress, which room
/// is complete, how much of it and which room is being furnished. Registered with
/// `InteriorUtility` at start-up.
class InteriorManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                 public vantrel::runtime::IGameComponent,
                                 public vantrel::runtime::IOrderedGameComponent,
                                 public IInteriorManager {
  ENGINE_COMPONENT("InteriorManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::InteriorManager;
  }
  /// Each room takes the first configuration record with its ID; rooms without one keep their
  /// values and records without a room are ignored. A negative cost would pay the player for
  /// building: it is refused, logged, and the room keeps its cost.
  void ApplyRoomConfigs(const SharedAppConfig& config);

  const InteriorRoomModel* GetRoomModelWithID(std::int32_t roomId) const override;
  const std::vector<InteriorRoomModel>* GetRoomModelList() const override { return &m_database.RoomModelList; }
  std::vector<const InteriorRoomModel*> GetEnabledRoomModelList() const override;
  /// The first enabled room not complete; the last enabled room when all are; none when no
  /// room is enabled.
  const InteriorRoomModel* CurrentHighestUnlockedRoom() const override;
  /// Every furniture at or above its maximum (a room without furniture is complete). A room
  /// the catalogue does not hold is not complete and leaves the save untouched (logged).
  bool CheckRoomIsComplete(std::int32_t roomId) const override;
  /// The furniture at or above its maximum: a maximum lowered remotely must not show a
  /// complete room short. 0 for a room the catalogue does not hold.
  std::int32_t CheckRoomFurnitureCompleteCount(std::int32_t roomId) const override;

  InteriorRoomDatabase& Database() { return m_database; }

  template <class V>
  friend void Fields(V& v, InteriorManagerComponent& c) {
    v("_Database", c.m_databaseAsset);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& message);
  const InteriorRoomModel* KnownRoom(std::int32_t roomId, const char* question) const;

  engine::AssetRef<InteriorRoomDatabase> m_databaseAsset;
  InteriorRoomDatabase m_database;
};

}  // namespace yolkrise
