/*
 * Loads the saved level progression into a working copy at start-up and keeps that copy, the save
 * file and the current world pack in step afterwards. Start-up runs in a fixed order: old level
 * numbers are mapped and bad values clamped in the save record first, then the copy is taken, and
 * the world pack is chosen from the copy. The version string ties the steps together, since a
 * blank one marks a save whose level number may still need mapping. Between enable and disable,
 * checkpoint messages update both records and configuration updates choose the world pack again.
 */
#include "gameplay/levels/level_progression_manager_component.hpp"

#include "core/facades/app_info.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/utility/string_utility.hpp"
#include "core/version/app_version_utility.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_number_migration.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/levels/mini_game_level_rule.hpp"
#include "gameplay/levels/running_checkpoint_index.hpp"

namespace yolkrise {

namespace {
using CheckpointObserver = vantrel::observing::Observer<CheckpointReachedMessage>;
using ConfigObserver = vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent>;
}  // namespace

// Leaves the saved record untouched. A save on level 8 with 3 finished levels gives a copy with 7,
// while one that already counts 8 or more keeps its count.
LevelProgressionData LevelProgressionManagerComponent::WorkingCopyOf(const LevelProgressionData& saved) {
  LevelProgressionData copy = saved;
  if (saved.TotalLevelsFinished < saved.CurrentClassicLevel && !saved.AllLevelsFinished)
    copy.TotalLevelsFinished = saved.CurrentClassicLevel - 1;
  return copy;
}

engine::Routine LevelProgressionManagerComponent::InitialiseComponent() {
  // Registered before the first wait, so the service reaches this manager, still with default
  // data, while the world packs initialise.
  LevelProgressionService::Register(this);
  if (WorldPackManagerComponent* packs = m_worldPackManager.Get()) {
    co_await packs->InitialiseComponent();
  } else {
    vantrel::runtime::LogUtility::Error("Level progression: no world pack manager is set; levels have no world.");
  }

  SaveFile* save = PersistenceService::GetCurrentSaveFile();
  if (!save) vantrel::runtime::LogUtility::Error("Level progression: no save file is loaded; a new player's progress is used.");
  LevelProgressionData* saved = save ? &save->LevelProgressionData : nullptr;
  // A save on a mini-game level has to wait: the mapping returns 10 for 10, so migrating now would
  // change nothing. Once the player stands on old level 11, the delayed patch can map it to 8.
  if (saved && NeedsLevelNumberMigration(*saved)) {
    if (!IsMiniGameLevel(saved->CurrentClassicLevel))
      MigrateLevelNumber(*saved);
    else
      LevelProgressionService::SetShouldPatchSaveDataAfterMinigame(true);
  }
  // Must come before the copy is taken, so that both records start from the corrected values.
  if (saved) ClampStoredLevel(*saved);
  m_levelProgressionData = WorkingCopyOf(saved ? *saved : LevelProgressionData{});
  RunningCheckpointIndex::Set(m_levelProgressionData.CurrentLevelCheckpointIndex);

  // Worked out afresh from the level count, because the saved flag may not fit the present level
  // database. With 50 levels, level 50 is still unfinished play and 51 means all are finished.
  m_levelProgressionData.AllLevelsFinished = LevelInfoService::TotalLevels() < m_levelProgressionData.CurrentClassicLevel;
  if (!m_levelProgressionData.AllLevelsFinished) UpdateWorldPack(false);
  // While the patch is pending the version stays blank. Stamping it here would make the next start
  // take the save for a migrated one and leave its old level number unmapped.
  if (!LevelProgressionService::ShouldPatchSaveDataAfterMinigame()) StampSaveDataVersion(saved);
  // Set before the last wait, so IsInitialised() is already true one frame before this routine
  // ends.
  m_isInitialised = true;
  co_await engine::NextFrame();
}

void LevelProgressionManagerComponent::ClampStoredLevel(LevelProgressionData& saved) {
  // Levels count from 1; one past the last is the repeating world, which may go on for ever.
  if (saved.CurrentClassicLevel < 1) {
    vantrel::runtime::LogUtility::Warning("Level progression: the stored level {0} is no level; level 1 is played",
                                          saved.CurrentClassicLevel);
    saved.CurrentClassicLevel = 1;
  }
  if (saved.TotalLevelsFinished < 0) {
    vantrel::runtime::LogUtility::Warning("Level progression: the stored count {0} of finished levels is read as 0",
                                          saved.TotalLevelsFinished);
    saved.TotalLevelsFinished = 0;
  }
}

bool LevelProgressionManagerComponent::NeedsLevelNumberMigration(const LevelProgressionData& saved) {
  // On the first launch a blank version does not count as the sign of an old save.
  return !saved.AllLevelsFinished && vantrel::runtime::StringUtility::IsBlank(saved.SaveDataVersionString) &&
         !vantrel::runtime::AppVersionUtility::IsFirstLaunch();
}

void LevelProgressionManagerComponent::MigrateLevelNumber(LevelProgressionData& data) {
  data.CurrentClassicLevel = LevelNumberMigration::NewLevelMappingFromOldLevel(data.CurrentClassicLevel);
}

void LevelProgressionManagerComponent::StampSaveDataVersion(LevelProgressionData* saved) {
  const std::string version = vantrel::AppInfo::Version();
  m_levelProgressionData.SaveDataVersionString = version;
  if (saved) saved->SaveDataVersionString = version;
}

void LevelProgressionManagerComponent::PatchSaveDataAfterMinigame() {
  SaveFile* save = PersistenceService::GetCurrentSaveFile();
  LevelProgressionData* saved = save ? &save->LevelProgressionData : nullptr;
  // The working copy and the save record are separate objects, so each is mapped. The stamp
  // follows, which keeps the next start from mapping the new number again.
  MigrateLevelNumber(m_levelProgressionData);
  if (saved) MigrateLevelNumber(*saved);
  StampSaveDataVersion(saved);
  // The record was already changed in place above, so the modification is empty and the call is
  // there for the saving.
  PersistenceService::SaveWithModifications([](SaveFile&) {});
}

void LevelProgressionManagerComponent::UpdateWorldPack(bool force) {
  if (WorldPackManagerComponent* packs = m_worldPackManager.Get())
    packs->SetNextWorldPack(m_levelProgressionData.CurrentClassicLevel, force);
}

std::shared_ptr<const IWorldPack> LevelProgressionManagerComponent::GetCurrentWorldPack() const {
  const WorldPackManagerComponent* packs = m_worldPackManager.Get();
  return packs ? packs->GetCurrentWorldPack() : nullptr;
}

std::int32_t LevelProgressionManagerComponent::GetLevelIndexInWorldPack(const IWorldPack& pack, std::int32_t level) const {
  const WorldPackManagerComponent* packs = m_worldPackManager.Get();
  return packs ? packs->GetLevelIndexInWorldPack(pack, level) : level;
}

std::int32_t LevelProgressionManagerComponent::GetBlockStartLevel(const IWorldPack& pack, std::int32_t level) const {
  const WorldPackManagerComponent* packs = m_worldPackManager.Get();
  return packs ? packs->GetLevelRangeMinInCurrentLoop(pack, level) : level;
}

void LevelProgressionManagerComponent::OnEnable() {
  CheckpointReachedMessage::AddObserver(
      CheckpointObserver::Bind<&LevelProgressionManagerComponent::HandleCheckpointReached>(this));
  vantrel::features::AppConfigUpdatedEvent::AddObserver(
      ConfigObserver::Bind<&LevelProgressionManagerComponent::HandleAppConfigUpdated>(this));
}

void LevelProgressionManagerComponent::OnDisable() {
  // Names the same methods and instance as OnEnable; an observer added there needs its removal
  // here.
  CheckpointReachedMessage::RemoveObserver(
      CheckpointObserver::Bind<&LevelProgressionManagerComponent::HandleCheckpointReached>(this));
  vantrel::features::AppConfigUpdatedEvent::RemoveObserver(
      ConfigObserver::Bind<&LevelProgressionManagerComponent::HandleAppConfigUpdated>(this));
}

void LevelProgressionManagerComponent::HandleCheckpointReached(const CheckpointReachedMessage& message) {
  m_levelProgressionData.CurrentLevelCheckpointIndex = message.CheckpointIndex;
  SaveFileAccessor::SetCurrentLevelCheckpointIndex(message.CheckpointIndex);
}

void LevelProgressionManagerComponent::HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent&) {
  // Updates that arrive before start-up is done are ignored, as the level in the working copy is
  // not loaded yet.
  if (m_isInitialised) UpdateWorldPack(true);
}

}  // namespace yolkrise
