/*
 * Chooses the level to play: the stored classic level while levels are unfinished, and afterwards
 * a randomly picked replay level. s_replayLevel holds that pick, with 0 meaning none yet, so it is
 * not drawn anew on each call to CurrentLevel; HandlePlayerWillMoveToNextLevel draws the next one.
 * TryToSetCurrentLevel jumps to a level by rewriting the stored progress.
 */
#include "gameplay/levels/current_level_utility.hpp"

#include <algorithm>

#include "core/config/shared_app_config.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/math/random.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/levels/mini_game_level_rule.hpp"
#include "gameplay/levels/running_checkpoint_index.hpp"
#include "engine/math/saturating.hpp"

namespace yolkrise {

std::int32_t CurrentLevelUtility::CurrentLevel() {
  if (!LevelProgressionService::AllLevelsFinished()) return LevelProgressionService::CurrentClassicLevel();
  if (s_replayLevel == 0) s_replayLevel = PickRandomReplayLevel();
  if (IsMiniGameLevel(s_replayLevel)) s_replayLevel = PlayableReplayLevel(s_replayLevel);
  return s_replayLevel;
}

// The finished count plus one, held at the type's maximum instead of overflowing.
std::int32_t CurrentLevelUtility::CurrentLevelForUI() { return engine::SaturatingIncrement(LevelProgressionService::TotalLevelsFinished()); }

void CurrentLevelUtility::HandlePlayerWillMoveToNextLevel() {
  if (LevelProgressionService::AllLevelsFinished()) s_replayLevel = PickRandomReplayLevel();
}

std::int32_t CurrentLevelUtility::FirstReplayableLevel() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const std::int32_t blacklisted = config ? config->GameConfig.EndGameBlackListedLevels : 0;
  // A setting of 5 makes level 6 the first; without a configuration, or with a negative setting,
  // it is level 1.
  return std::max(1, blacklisted + 1);
}

std::int32_t CurrentLevelUtility::PickRandomReplayLevel() {
  const std::int32_t first = FirstReplayableLevel();
  const std::int32_t last = LevelInfoService::TotalLevels();
  // Also taken when first equals last. With 5 levels and 5 blacklisted, first is 6 and level 5 is
  // played; with no levels the result is 1.
  if (first >= last) {
    vantrel::runtime::LogUtility::Warning(
        "Replay levels: none between the blacklisted levels ({0}) and the last level ({1}); the last level is played.",
        first - 1, last);
    return std::max(1, last);
  }
  return engine::Random::Range(first, last);
}

std::int32_t CurrentLevelUtility::PlayableReplayLevel(std::int32_t level) {
  // With 6 as the first replayable level, 9 becomes 8, but 6 would become the blacklisted 5 and so
  // goes to the last level, or to the one before it when the last is a mini-game level.
  if (level - 1 >= FirstReplayableLevel()) return level - 1;
  const std::int32_t last = std::max(1, LevelInfoService::TotalLevels());
  return IsMiniGameLevel(last) && last > 1 ? last - 1 : last;
}

bool CurrentLevelUtility::TryToSetCurrentLevel(std::int32_t level) {
  // Checked before anything is written, so a refused level leaves the progress as it was.
  if (level <= 0 || level > LevelInfoService::TotalLevels()) return false;
  MiniGameService::HandleWillSkipLevel(level);
  RunningCheckpointIndex::Set(0);
  SaveFileAccessor::SetCurrentLevelCheckpointIndex(0);
  LevelProgressionService::SetCurrentClassicLevel(level);
  // Jumping to level 8 counts 7 as finished, so CurrentLevelForUI then gives 8.
  LevelProgressionService::SetTotalLevelsFinished(level - 1);
  LevelProgressionService::UpdateWorldPack(true);
  if (MiniGameService::IsNextLevelMinigame()) MiniGameService::SetIsMinigameInitialSceneOnNextLaunch(true);
  return true;
}

namespace {

// Each test starts with no level replayed or playing.
const engine::StaticReset kReset{[] {
  CurrentLevelUtility::SetReplayLevel(0);
  CurrentLevelUtility::SetPlayingLevel(0);
}};

}  // namespace

}  // namespace yolkrise
