#include "gameplay/flow/game_flow_manager.hpp"

#include "core/facades/coin_utility.hpp"
#include "core/facades/haptics_utility.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/facades/sound_service.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_state_utility.hpp"

namespace yolkrise {

IGameScene* GameFlowManager::GameScene() { return dynamic_cast<IGameScene*>(s_gameScene.Get()); }
void GameFlowManager::SetGameScene(IGameScene* scene) { s_gameScene = dynamic_cast<engine::Component*>(scene); }
IGameUI* GameFlowManager::GameUI() { return dynamic_cast<IGameUI*>(s_gameUI.Get()); }
void GameFlowManager::SetGameUI(IGameUI* ui) { s_gameUI = dynamic_cast<engine::Component*>(ui); }
void GameFlowManager::Register(YolkriseGameManagerComponent& manager) { s_gameManager = &manager; }
YolkriseGameManagerComponent* GameFlowManager::GameManager() { return s_gameManager.Get(); }

void GameFlowManager::SetGameType(GameType type) {
  s_gameType = type;
  AnalyticsGameDataService::SetGameType(type);
}

LevelRunStats& GameFlowManager::AnalyticsGameData() { return AnalyticsGameDataService::AnalyticsGameData(); }

void GameFlowManager::HandlePlayerFeverIncrement() {
  if (FeverModeUtility::IsFeverModeActive()) return;
  HapticsUtility::VibrateOnFeverIncrement();
  FeverModeUtility::IncrementFeverModeTrigger();
  SoundService::PlaySFX("SFX_InGame_Perfect", 0.75f);
  HandlePerfectLanding();
}

void GameFlowManager::HandlePerfectLanding() {
  ++AnalyticsGameData().PerfectLandings;
  SkinUnlockProgressTracker::PerfectLanding();
  if (s_gameType == GameType::LiveEventChallenge) LiveEventMissionService::OnPlayerPerfectLanding();
}

void GameFlowManager::HandleFeverModeActivated() { SkinUnlockProgressTracker::FeverModeActivated(); }

void GameFlowManager::IncrementCoins() {
  CoinUtility::AddCoins(1);
  ++AnalyticsGameData().CoinsEarnedInLevel;
}

void GameFlowManager::Reset() {
  s_gameType = GameType::Unset;
  s_gameScene.Reset();
  s_gameUI.Reset();
  s_gameManager.Reset();
  s_didReviveInCurrentGame = false;
  s_isCurrentLevelNew = true;
  s_didPlayedLevelInCurrentSession = false;
  s_canShowDeathAds = false;
  s_previousGameType = GameType::Unset;
  s_skipLevelInterval = 0;
  s_scoreAtDeath = 0;
  s_miniGameStartCoinCount = 0;
  s_dailyChallengeRunPoints = 0;
  s_hasNewHighScore = false;
  s_pendingCoinRewardAnimation = false;
  s_pendingPlayerSkinReload = false;
  GameStateUtility::State = GameState::Idle;
  AnalyticsGameDataService::SetGameType(GameType::Unset);
}

}  // namespace yolkrise
