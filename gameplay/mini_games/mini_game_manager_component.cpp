/*
 * Answers whether the next level is a mini-game and keeps the per-world flag for a finished one,
 * which lives in the save file.
 */
#include "gameplay/mini_games/mini_game_manager_component.hpp"

#include "core/persistence/save_file_accessor.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/world_packs/world_pack_manager_component.hpp"

namespace yolkrise {

namespace {
constexpr std::int32_t kMiniGameEvery = 5;
}  // namespace

engine::Routine MiniGameManagerComponent::InitialiseComponent() {
  MiniGameService::Register(this);
  co_return;
}

void MiniGameManagerComponent::OnDestroy() { MiniGameService::Unregister(this); }

bool MiniGameManagerComponent::IsNextLevelMinigame() const {
  // The current level stops moving once all levels are finished, so the finished count decides
  // instead: with 54 finished, the next is the 55th and a mini-game.
  if (LevelProgressionService::AllLevelsFinished())
    return (LevelProgressionService::TotalLevelsFinished() + 1) % kMiniGameEvery == 0;
  const auto level = LevelInfoService::GetLevelInfoWithOrder(LevelProgressionService::CurrentClassicLevel());
  // A level the database does not hold counts as no mini-game.
  return level && level->IsMiniGame;
}

bool MiniGameManagerComponent::DidFinishMinigameForCurrentWorld() const {
  return SaveFileAccessor::DidFinishMinigameInCurrentWorld();
}

void MiniGameManagerComponent::SetDidFinishMinigameForCurrentWorld(bool finished) {
  SaveFileAccessor::SetDidFinishMinigameInCurrentWorld(finished);
  SaveFileAccessor::SaveChanges();
}

void MiniGameManagerComponent::HandleWillSkipLevel(std::int32_t level) {
  const WorldPackManagerComponent* packs = m_worldPackManager.Get();
  const auto pack = packs ? packs->GetCurrentWorldPack() : nullptr;
  // The flag is cleared only on leaving the world: if its last level is 10, level 11 clears it and
  // level 10 does not.
  if (pack && pack->GetLevelRangeMax() < level) MiniGameService::SetDidFinishMinigameForCurrentWorld(false);
}

}  // namespace yolkrise
