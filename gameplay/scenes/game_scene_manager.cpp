/*
 * Brings the main game scene up: `Awake` ties the manager to the game flow and to config updates,
 * and `Start` builds the level, hands it to the flow and reveals the scene. The level is built
 * from the piece series for the current level and the saved checkpoint, which is corrected first
 * if the level no longer has it. Later events reach the version popup and the title screen's
 * challenge icon, each guarded by the game state.
 */
#include "gameplay/scenes/game_scene_manager.hpp"

#include "core/facades/skin_progression_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/ghosts/revive_point_registry.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/level_pieces/level_piece_series_loader.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/screens/title_screen_view.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/levels/level_theme_update_service.hpp"

namespace yolkrise {

namespace {
using ConfigObserver = vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent>;
}  // namespace

void GameSceneManager::Awake() {
  RegisterWithGameFlow();
  GameFlowManager::InitControllersIfNeeded();
  vantrel::features::AppConfigUpdatedEvent::AddObserver(
      ConfigObserver::Bind<&GameSceneManager::HandleAppConfigUpdated>(this));
  // Remembered so that `OnDestroy` removes the observer only if `Awake` got as far as adding it.
  m_observingConfig = true;
  LevelThemeService::RegisterRepeatingThemeSequence(m_levelThemeSequence.Load());
}

void GameSceneManager::OnDestroy() {
  if (m_observingConfig)
    vantrel::features::AppConfigUpdatedEvent::RemoveObserver(
        ConfigObserver::Bind<&GameSceneManager::HandleAppConfigUpdated>(this));
  m_observingConfig = false;
  LevelThemeService::UnloadParallax();
}

void GameSceneManager::Start() {
  SkinProgressionService::CheckEquippedSkinExpiration();
  CheckVersionUpdatePopup();
  // Emptied before `LoadLevel` rather than after it, so that points set while the level is built
  // are kept.
  RevivePointRegistry::RevivePoints().clear();
  LoadLevel();
  // The level script is looked for on the generator's own object, so a missing generator also
  // means no level.
  engine::GameObject* generatorObject = m_levelGenerator ? &m_levelGenerator->GetGameObject() : nullptr;
  LevelBaseScript* level = generatorObject ? generatorObject->GetComponent<LevelBaseScript>() : nullptr;
  // The flow needs both the level and the bird. Without either, the error is logged and start-up
  // goes on, so the transition below still reveals the scene.
  if (level && GameFlowManager::Player()) {
    GameFlowManager::HandleLevelLoaded(*level);
  } else {
    vantrel::runtime::LogUtility::Error("Game scene: no level or no bird to hand to the game flow.");
  }
  if (TransitionUIController* transition = GetTransitionUIController())
    transition->RevealLoadedScene(GameFlowManager::DidPlayedLevelInCurrentSession());
  if (MiniGameService::IsNextLevelMinigame()) {
    MiniGameService::SetIsMinigameInitialSceneOnNextLaunch(true);
    GameFlowManager::StartMinigame();
  }
}

void GameSceneManager::LoadLevel() {
  LevelThemeUpdateService::UpdateLevelThemeOnStart();
  LoadCurrentLevelSeries();
  LevelPieceSeriesGenerator* generator = m_levelGenerator.Get();
  if (!generator) {
    vantrel::runtime::LogUtility::Error("Game scene: no level generator; the level is not built.");
    return;
  }
  // Read only after `LoadCurrentLevelSeries`, which may have rewritten the save. With 7 saved and
  // 3 as the last valid index, the generator gets 3; read earlier, it would get 7 with a series
  // that starts elsewhere.
  generator->CurrentCPIndex = SaveFileAccessor::CurrentLevelCheckpointIndex();
  generator->CurrentLevelPieceSeries = CurrentSeries;
  // The generator receives its index and series before `GenerateLevel`, the last step, which takes
  // no arguments.
  LevelThemeService::LoadParallax();
  generator->GenerateLevel();
}

void GameSceneManager::LoadCurrentLevelSeries() {
  CurrentSeries = LevelPieceSeriesLoader::LoadLevelPieceSeries(CurrentLevelUtility::CurrentLevel(),
                                                               SaveFileAccessor::CurrentLevelCheckpointIndex());
  // A valid index ends the work here, so an ordinary start writes nothing to the save.
  if (!CurrentSeries->IsCurrentCheckpointIndexInvalid) return;
  // A checkpoint beyond the level's sets (the level changed under an old save) resumes at
  // its last set, and the correction is kept so the next attempt agrees.
  SaveFileAccessor::SetCurrentLevelCheckpointIndex(CurrentSeries->ValidCheckpointIndex);
  SaveFileAccessor::SaveChanges();
  // The trigger keeps its own current index, so it is given the corrected value as well as the
  // save.
  CheckpointTrigger::SetCurrentCheckpointIndex(CurrentSeries->ValidCheckpointIndex);
}

void GameSceneManager::CheckVersionUpdatePopup() {
  if (GameStateUtility::State == GameState::InGame) return;
  // The popup may show in states other than `Idle`, but only `Idle` leads back to the title. The
  // state is read after `ShowIfNeeded`, so a change made by that call counts.
  if (m_versionUpdatePopup.ShowIfNeeded() && GameStateUtility::State == GameState::Idle)
    SwapUI(CurrentUIType(), UIType::Title);
}

void GameSceneManager::HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent&) {
  CheckVersionUpdatePopup();
}

void GameSceneManager::HandleNotificationDestination(NotificationDestination destination) {
  // Other destinations, and this one outside `Idle`, are ignored and not kept for later.
  if (destination != NotificationDestination::DailyChallenge || GameStateUtility::State != GameState::Idle) return;
  DailyChallengeUtility::HandleDailyChallengePopupDidDisplay(false);
  LiveEventService::SetDidDisplayEventChallengePopup(false);
  // The cast gives null both for a missing title screen and for one of another kind, and the icon
  // is then left as it is.
  if (auto* title = dynamic_cast<TitleScreenView*>(TitleScreenUIController())) title->SetupDailyChallengeNotificationIcon();
}

void GameSceneManager::SetRevivePoints(const std::vector<engine::Vec3>& points) {
  // Replaces the whole shared list with a copy, so an empty vector clears it.
  RevivePointRegistry::RevivePoints() = points;
}

}  // namespace yolkrise
