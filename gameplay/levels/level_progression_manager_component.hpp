#pragma once

#include <cstdint>
#include <memory>

#include "core/features/app_config_updated_event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/save/level_progression_data.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/levels/checkpoint_reached_message.hpp"
#include "gameplay/world_packs/world_pack_manager_component.hpp"

namespace yolkrise {

/// Where the player stands in the classic levels. At start-up it takes the save file's
/// progression, maps level numbers of saves from before the levels were regrouped, presets
/// the checkpoint index and finds the current world; afterwards it keeps the checkpoint the
/// bird reaches and follows configuration updates. Its working copy is what
/// `LevelProgressionService` reads; the service writes both the copy and the save file.
///
/// The level database must be initialised before it: it reads the level count.
class LevelProgressionManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                         public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("LevelProgressionManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;

  /// The record a working copy starts from: every member, and for a save that counts fewer
  /// finished levels than its current level implies, the levels before the current one.
  static LevelProgressionData WorkingCopyOf(const LevelProgressionData& saved);

  LevelProgressionData& Data() { return m_levelProgressionData; }
  const LevelProgressionData& Data() const { return m_levelProgressionData; }
  bool IsInitialised() const { return m_isInitialised; }
  WorldPackManagerComponent* WorldPackManager() const { return m_worldPackManager.Get(); }
  void SetWorldPackManager(WorldPackManagerComponent* manager) { m_worldPackManager = manager; }

  void PatchSaveDataAfterMinigame();
  void UpdateWorldPack(bool force);
  std::shared_ptr<const IWorldPack> GetCurrentWorldPack() const;
  std::int32_t GetLevelIndexInWorldPack(const IWorldPack& pack, std::int32_t level) const;
  std::int32_t GetBlockStartLevel(const IWorldPack& pack, std::int32_t level) const;

  template <class V>
  friend void Fields(V& v, LevelProgressionManagerComponent& c) {
    v("_WorldPackManager", c.m_worldPackManager);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleCheckpointReached(const CheckpointReachedMessage& message);
  void HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& message);
  /// A stored level below the first (an edited save) is the first; a negative count of
  /// finished levels is 0; both logged.
  static void ClampStoredLevel(LevelProgressionData& saved);
  static bool NeedsLevelNumberMigration(const LevelProgressionData& saved);
  static void MigrateLevelNumber(LevelProgressionData& data);
  void StampSaveDataVersion(LevelProgressionData* saved);

  LevelProgressionData m_levelProgressionData;
  engine::Ref<WorldPackManagerComponent> m_worldPackManager;
  bool m_isInitialised = false;
};

}  // namespace yolkrise
