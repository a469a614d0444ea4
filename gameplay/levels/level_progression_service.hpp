#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/save/level_progression_data.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/levels/level_progression_manager_component.hpp"
#include "gameplay/world_packs/i_world_pack.hpp"

namespace yolkrise {

/// Reads and writes the level progression. Every setter changes the manager's working copy
/// and the save file's record alike and saves the save file and its backup. While no
/// manager is registered the getters answer a new player's values and the setters do
/// nothing.
class LevelProgressionService final {
 public:
  LevelProgressionService() = delete;

  static constexpr std::string_view CURRENT_CLASSIC_LEVEL_KEY = "YRCurrentClassicLevel";
  static constexpr std::int32_t RepeatingThemeLevelCount = 5;

  /// A later registration replaces an earlier one; null forgets it.
  static void Register(LevelProgressionManagerComponent* manager) { s_manager = manager; }

  static std::int32_t CurrentClassicLevel();
  /// Refused once every level is finished; also kept in the settings store.
  static void SetCurrentClassicLevel(std::int32_t level);
  static std::int32_t CurrentLiveEventLevel();
  static void SetCurrentLiveEventLevel(std::int32_t level);
  static std::int32_t TotalLevelsFinished();
  static void SetTotalLevelsFinished(std::int32_t count);
  /// Whether the current level is past the last one; a change is saved. False without a
  /// manager.
  static bool AllLevelsFinished();
  static bool IsThemesRepeating();
  static void SetIsThemesRepeating(bool repeating);
  static std::int32_t CurrentRepeatLevelThemeIndex();
  static void SetCurrentRepeatLevelThemeIndex(std::int32_t index);
  static std::int32_t RepeatLevelThemeCounter();
  static void SetRepeatLevelThemeCounter(std::int32_t counter);

  static std::int32_t GetLevelIndexInWorldPack(const IWorldPack& pack, std::int32_t level);
  static std::int32_t GetBlockStartLevel(const IWorldPack& pack, std::int32_t level);
  static std::shared_ptr<const IWorldPack> GetCurrentWorldPack();
  static void UpdateWorldPack(bool force);

  /// One more finished level after all levels: the repeating theme moves on every fifth.
  static void ProgressRepeatingLevelTheme();
  static void ResetRepeatingThemes();
  static void StartRepeatingThemes();

  /// Set at start-up for an unversioned old save that stands on a mini-game level.
  static bool ShouldPatchSaveDataAfterMinigame() { return s_shouldPatchSaveDataAfterMinigame; }
  static void SetShouldPatchSaveDataAfterMinigame(bool patch) { s_shouldPatchSaveDataAfterMinigame = patch; }
  static void PatchSaveDataAfterMinigameIfNeeded();

 private:
  static void AdvanceRepeatingTheme();
  // A member of the working copy; a new player's value without a manager.
  template <class T>
  static T Read(T LevelProgressionData::*member);
  // Sets a member of the working copy and of the save file's record, then saves.
  template <class T>
  static void Store(T LevelProgressionData::*member, T value);

  static inline engine::Ref<LevelProgressionManagerComponent> s_manager;
  static inline bool s_shouldPatchSaveDataAfterMinigame = false;
};

}  // namespace yolkrise
