/*
 * Runs the mini-game scene from load to unload. Awake marks the game type, then Start builds the
 * level from a generated piece string, hands it to the game flow, prepares either the player or
 * the tutorial, and reveals the scene last. OnDestroy takes back the settings that would otherwise
 * outlive the scene: parallax, fever mode setup, skin progression and game type.
 */
#include "gameplay/mini_games/mini_game_scene_manager.hpp"

#include <memory>

#include "core/config/shared_app_config.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/logging/log_utility.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/levels/level_theme_update_service.hpp"

namespace yolkrise {

void MiniGameSceneManager::Awake() {
  RegisterWithGameFlow();
  // Set here rather than in Start, so that the level building and player setup done there already
  // run as a mini-game.
  GameFlowManager::SetGameType(GameType::MiniGame);
}

void MiniGameSceneManager::OnDestroy() {
  LevelThemeService::UnloadParallax();
  FeverModeUtility::SetupFeverModeForMinigame(false);
  SkinProgressionService::EnableProgression(true);
  GameFlowManager::SetGameType(GameType::Normal);
}

void MiniGameSceneManager::HandleStartButtonPressed() { FeverModeUtility::ActivateFeverModeDirectly(); }

void MiniGameSceneManager::Start() {
  LevelThemeUpdateService::UpdateLevelThemeOnStart();
  BuildLevel();
  PlayerController* player = GameFlowManager::Player();
  // The level script is looked up on the generator's own object, so both components must sit
  // together. Without a level or a player an error is logged and the rest of the setup still runs.
  LevelBaseScript* level = m_levelPiecesGenerator ? m_levelPiecesGenerator->GetGameObject().GetComponent<LevelBaseScript>() : nullptr;
  if (level && player) {
    GameFlowManager::HandleLevelLoaded(*level);
  } else {
    vantrel::runtime::LogUtility::Error("Mini-game scene: no level or no bird to hand to the game flow.");
  }
  if (MinigameTutorialHelper::DidUserCompleteMinigameTutorial()) {
    GameModeLauncher::SetupPlayerForMinigame();
  } else {
    GameModeLauncher::SetupForMinigameTutorial();
    if (MinigameTutorialHelper* tutorial = m_tutorialHelper.Get(); tutorial && player) tutorial->StartTutorial(*player);
  }
  FeverModeUtility::SetupFeverModeForMinigame(true);
  SkinProgressionService::EnableProgression(false);
  LevelThemeService::LoadParallax();
  // Comes last, so that the level, theme and parallax are in place before the transition uncovers
  // them.
  if (TransitionUIController* transition = GetTransitionUIController())
    transition->RevealLoadedScene(GameFlowManager::DidPlayedLevelInCurrentSession());
}

void MiniGameSceneManager::BuildLevel() {
  MiniGameLevelGenerator* text = m_levelStringGenerator.Get();
  LevelPieceSeriesGenerator* generator = m_levelPiecesGenerator.Get();
  if (!text || !generator) {
    vantrel::runtime::LogUtility::Error("Mini-game scene: no level generator; the level is not built.");
    return;
  }
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // A missing configuration or a count of 0 or less keeps the generator's own piece count; a
  // configured 12 replaces it with 12.
  if (config && config->GameConfig.MiniGameLevelPiecesCount > 0)
    text->LevelPieceCount = config->GameConfig.MiniGameLevelPiecesCount;
  const std::string pieces = text->GenerateLevelForMiniGame(LevelProgressionService::CurrentClassicLevel(),
                                                            LevelProgressionService::AllLevelsFinished());
  auto series = std::make_shared<LevelPieceSeries>();
  series->InitWithPieces(pieces);
  // GenerateLevel takes no arguments, so the series must be handed over before the call.
  generator->CurrentLevelPieceSeries = std::move(series);
  generator->GenerateLevel();
}

}  // namespace yolkrise
