/*
 * Runs the egg-stacking exercise as a small state machine driven by Update. StartTutorial prepares
 * the player and sets the active flag; from then on each frame compares the stack with the
 * required count and either clears it, waits or completes. Completion saves the mark, lets the
 * held eggs move and starts the run.
 */
#include "gameplay/mini_games/minigame_tutorial_helper.hpp"

#include "core/persistence/persistence_service.hpp"
#include "core/save/save_file.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"

namespace yolkrise {

bool MinigameTutorialHelper::DidUserCompleteMinigameTutorial() {
  const SaveFile* save = PersistenceService::GetCurrentSaveFile();
  return save != nullptr && save->DidCompleteMinigameTutorial;
}

void MinigameTutorialHelper::SetDidUserCompleteMinigameTutorial(bool completed) {
  PersistenceService::SaveWithModifications([completed](SaveFile& save) { save.DidCompleteMinigameTutorial = completed; });
}

void MinigameTutorialHelper::Awake() {
  // A later component leaves the first one in place.
  if (!s_instance) s_instance = this;
}

void MinigameTutorialHelper::OnDestroy() {
  if (s_instance.Get() == this) s_instance.Reset();
}

void MinigameTutorialHelper::StartTutorial(PlayerController& player) {
  m_player = &player;
  player.ToggleGravity(true);
  player.CanSpawnEggs = true;
  player.EggsMoveOnSpawn = false;
  m_active = true;
}

void MinigameTutorialHelper::Update() {
  PlayerController* player = m_player.Get();
  if (!m_active || !player) return;
  m_currentEggCount = static_cast<std::int32_t>(player->CurrentEggs().size());
  // Releases from earlier frames count too, so one that falls between two checks is not missed.
  const bool released = InputUtility::DidReleasePrimaryThisFrame() || InputUtility::DidReleasePrimaryInPreviousFrames();
  // With 3 eggs required, letting go at 2 clears the stack, while letting go in the frame that
  // shows 3 falls through to completion.
  if (released && m_currentEggCount < m_requiredEggCount) {
    // Let go too early: the stack goes, quietly, and the exercise starts over.
    const auto eggs = player->CurrentEggs();
    // The loop walks a copy, so changes to the player's own list during destruction cannot disturb
    // it.
    for (const auto& egg : eggs)
      if (EggController* e = egg.Get()) e->HandleEggDestroy(false);
    return;
  }
  if (m_currentEggCount >= m_requiredEggCount) CompleteMinigameTutorial(*player);
}

void MinigameTutorialHelper::CompleteMinigameTutorial(PlayerController& player) {
  // Cleared first, so that a later Update cannot complete the exercise twice.
  m_active = false;
  SetDidUserCompleteMinigameTutorial(true);
  for (const auto& egg : player.CurrentEggs())
    if (EggController* e = egg.Get()) e->ToggleHorizontalMovement(true);
  GameplayManagerComponent::Instance()->ForceEnableHouseDisplay(false, false);
  player.EggsMoveOnSpawn = true;
  GameFlowManager::HandleStartButtonPressed(false);
}

}  // namespace yolkrise
