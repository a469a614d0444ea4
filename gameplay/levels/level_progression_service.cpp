/*
 * Gives static access to the level progression held by the registered manager. Getters read one
 * member of the manager's working copy, and setters write the same member to the copy and the save
 * file through one shared template, saving on each call. The repeating-theme methods are built on
 * these getters and setters, so one call to them can save several times. Asking whether all levels
 * are finished can also write, because a changed answer is stored.
 */
#include "gameplay/levels/level_progression_service.hpp"

#include "core/persistence/persistence_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/themes/level_theme_service.hpp"

namespace yolkrise {

namespace {
// Its default member values are what the getters answer without a manager.
const LevelProgressionData kNewPlayer{};
}  // namespace

template <class T>
void LevelProgressionService::Store(T LevelProgressionData::*member, T value) {
  LevelProgressionManagerComponent* manager = s_manager.Get();
  // Without a manager nothing is written to the save file either, so the two records cannot drift
  // apart here.
  if (!manager) return;
  manager->Data().*member = value;
  PersistenceService::SaveWithModifications([&](SaveFile& save) { save.LevelProgressionData.*member = value; });
}

template <class T>
T LevelProgressionService::Read(T LevelProgressionData::*member) {
  const LevelProgressionManagerComponent* manager = s_manager.Get();
  return manager ? manager->Data().*member : kNewPlayer.*member;
}

std::int32_t LevelProgressionService::CurrentClassicLevel() { return Read(&LevelProgressionData::CurrentClassicLevel); }
std::int32_t LevelProgressionService::CurrentLiveEventLevel() { return Read(&LevelProgressionData::CurrentLiveEventLevel); }
std::int32_t LevelProgressionService::TotalLevelsFinished() { return Read(&LevelProgressionData::TotalLevelsFinished); }
bool LevelProgressionService::IsThemesRepeating() { return Read(&LevelProgressionData::IsThemesRepeating); }
std::int32_t LevelProgressionService::CurrentRepeatLevelThemeIndex() {
  return Read(&LevelProgressionData::CurrentRepeatLevelThemeIndex);
}
std::int32_t LevelProgressionService::RepeatLevelThemeCounter() { return Read(&LevelProgressionData::RepeatLevelThemeCounter); }

void LevelProgressionService::SetCurrentClassicLevel(std::int32_t level) {
  // The check looks at the level before the change. With 50 levels, going from 50 to 51 is
  // accepted, and from then on any level is refused, a lower one too.
  if (!s_manager || AllLevelsFinished()) return;
  Store(&LevelProgressionData::CurrentClassicLevel, level);
  vantrel::SettingsStoreUtility::SetInt(CURRENT_CLASSIC_LEVEL_KEY, level);
}

void LevelProgressionService::SetCurrentLiveEventLevel(std::int32_t level) {
  Store(&LevelProgressionData::CurrentLiveEventLevel, level);
}

void LevelProgressionService::SetTotalLevelsFinished(std::int32_t count) {
  Store(&LevelProgressionData::TotalLevelsFinished, count);
}

void LevelProgressionService::SetIsThemesRepeating(bool repeating) {
  Store(&LevelProgressionData::IsThemesRepeating, repeating);
}

void LevelProgressionService::SetCurrentRepeatLevelThemeIndex(std::int32_t index) {
  Store(&LevelProgressionData::CurrentRepeatLevelThemeIndex, index);
}

void LevelProgressionService::SetRepeatLevelThemeCounter(std::int32_t counter) {
  Store(&LevelProgressionData::RepeatLevelThemeCounter, counter);
}

bool LevelProgressionService::AllLevelsFinished() {
  LevelProgressionManagerComponent* manager = s_manager.Get();
  if (!manager) return false;
  // Compared with the current level count on each call, so a database with more levels makes the
  // answer false again. The stored flag only decides whether a save is needed.
  const bool finished = LevelInfoService::TotalLevels() < manager->Data().CurrentClassicLevel;
  if (finished != manager->Data().AllLevelsFinished) Store(&LevelProgressionData::AllLevelsFinished, finished);
  return finished;
}

std::int32_t LevelProgressionService::GetLevelIndexInWorldPack(const IWorldPack& pack, std::int32_t level) {
  const LevelProgressionManagerComponent* manager = s_manager.Get();
  return manager ? manager->GetLevelIndexInWorldPack(pack, level) : level;
}

std::int32_t LevelProgressionService::GetBlockStartLevel(const IWorldPack& pack, std::int32_t level) {
  const LevelProgressionManagerComponent* manager = s_manager.Get();
  return manager ? manager->GetBlockStartLevel(pack, level) : level;
}

// Null without a manager or a world pack manager, so callers must check the result.
std::shared_ptr<const IWorldPack> LevelProgressionService::GetCurrentWorldPack() {
  const LevelProgressionManagerComponent* manager = s_manager.Get();
  return manager ? manager->GetCurrentWorldPack() : nullptr;
}

void LevelProgressionService::UpdateWorldPack(bool force) {
  if (LevelProgressionManagerComponent* manager = s_manager.Get()) manager->UpdateWorldPack(force);
}

void LevelProgressionService::ProgressRepeatingLevelTheme() {
  // The stored counter runs from 0 to 4. A counter of 3 becomes 4 and the theme stays; the next
  // call reaches 5, stores 0 and moves the theme on.
  const std::int32_t counter = RepeatLevelThemeCounter() + 1;
  if (counter >= RepeatingThemeLevelCount) {
    SetRepeatLevelThemeCounter(0);
    AdvanceRepeatingTheme();
  } else {
    SetRepeatLevelThemeCounter(counter);
  }
}

void LevelProgressionService::AdvanceRepeatingTheme() {
  const std::int32_t next = CurrentRepeatLevelThemeIndex() + 1;
  // Wraps at the end of the sequence: with 4 themes, index 2 goes to 3 and 3 goes to 0. An empty
  // sequence gives 0.
  SetCurrentRepeatLevelThemeIndex(next < LevelThemeService::GetSequenceThemeCount() ? next : 0);
}

void LevelProgressionService::ResetRepeatingThemes() {
  // Runs at the start of each regular level, so leaving early spares three saves when there is
  // nothing to reset.
  if (!IsThemesRepeating()) return;
  SetIsThemesRepeating(false);
  SetCurrentRepeatLevelThemeIndex(0);
  SetRepeatLevelThemeCounter(0);
}

void LevelProgressionService::StartRepeatingThemes() {
  // A second call must not start over, or the index and counter reached so far would be lost.
  if (IsThemesRepeating()) return;
  SetIsThemesRepeating(true);
  // Stored first because AdvanceRepeatingTheme counts on from the stored index. If the current
  // theme is at 2 of 4, repeating begins at 3.
  SetCurrentRepeatLevelThemeIndex(LevelThemeService::GetCurrentThemeIndex());
  AdvanceRepeatingTheme();
  SetRepeatLevelThemeCounter(0);
}

void LevelProgressionService::PatchSaveDataAfterMinigameIfNeeded() {
  if (!s_shouldPatchSaveDataAfterMinigame) return;
  if (LevelProgressionManagerComponent* manager = s_manager.Get()) manager->PatchSaveDataAfterMinigame();
}

namespace {

// The manager goes with its test's world, and no patch of the save waits.
const engine::StaticReset kReset{[] {
  LevelProgressionService::Register(nullptr);
  LevelProgressionService::SetShouldPatchSaveDataAfterMinigame(false);
}};

}  // namespace

}  // namespace yolkrise
