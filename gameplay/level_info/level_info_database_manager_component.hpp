#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/config/records/level_info.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// The classic levels of the configuration, sorted by play order. Position k of the sorted
/// list is the level of order k + 1, so the configuration numbers its levels from 1 without
/// gaps; lookups skip levels that are switched off. Rebuilt one frame after every
/// configuration update.
///
/// Answers are copies: the list is replaced when the configuration changes, and a caller
/// keeping a record must not see it change or vanish under it.
class LevelInfoDatabaseManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                          public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("LevelInfoDatabaseManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;

  /// Takes the list, counts its enabled records, sorts it by order and registers with
  /// `LevelInfoService`.
  void Initialize(std::vector<LevelInfo> levels);
  /// Waits one frame, then `Initialize`.
  engine::Routine InitializeOnUpdate(std::vector<LevelInfo> levels);

  bool IsInitialized() const { return m_isInitialized; }
  /// Every record, enabled or not.
  std::int32_t TotalLevels() const { return static_cast<std::int32_t>(m_levelInfoDatabase.size()); }
  std::int32_t TotalEnabledLevels() const { return m_enabledLevelCount; }

  std::optional<LevelInfo> GetLevelInfoWithID(std::int32_t levelId) const;
  /// The level of that order, or the next enabled one after it when it is switched off.
  std::optional<LevelInfo> GetLevelInfoWithOrder(std::int32_t order) const;
  /// The first enabled level after the given order.
  std::optional<LevelInfo> GetNextLevelByOrder(std::int32_t order) const;
  /// The nearest enabled level before the given order.
  std::optional<LevelInfo> GetPreviousLevelByOrder(std::int32_t order) const;
  /// The first enabled level at or after the fail-safe order of the level with that ID.
  std::optional<LevelInfo> GetNextLevelByID(std::int32_t levelId) const;
  std::optional<LevelInfo> GetFirstLevel() const { return GetLevelInfoWithOrder(1); }
  std::optional<LevelInfo> GetLastLevel() const { return GetLevelInfoWithOrder(TotalLevels()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& message);
  // The configuration's level list, sorted in place so that its readers see the play order
  // too; empty without a configuration.
  static std::vector<LevelInfo> TakeConfiguredLevels();

  std::vector<LevelInfo> m_levelInfoDatabase;
  std::int32_t m_enabledLevelCount = 0;
  bool m_isInitialized = false;
};

}  // namespace yolkrise
