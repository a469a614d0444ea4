/*
 * Maps screen types to the scene's controllers and switches between them. `ShowUI` and `HideUI`
 * act on one screen, while `SwapUI` builds on both and also keeps the current controller. The
 * recorded type and the current controller are separate state: `ShowUI` alone changes only the
 * type.
 */
#include "gameplay/scenes/base_scene_manager.hpp"

#include "core/logging/log_utility.hpp"
#include "engine/log/log.hpp"
#include "core/utility/activation_utility.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"

namespace yolkrise {

using vantrel::runtime::ActivationUtility;

BaseUIController* BaseSceneManager::ControllerOf(UIType type) const {
  switch (type) {
    case UIType::Title: return m_titleUI.Get();
    case UIType::Leaderboard: return m_leaderboardUI.Get();
    case UIType::PlayerSkin: return m_playerSkinUI.Get();
    case UIType::Gameplay: return m_gameplayUI.Get();
    case UIType::GameOver: return m_gameOverUI.Get();
    case UIType::LevelEnd: return m_levelEndUI.Get();
    case UIType::Share: return m_shareUI.Get();
    case UIType::LevelEndMini: return m_levelEndUIMini.Get();
    case UIType::PassiveNarrative: return m_passiveNarrativeUI.Get();
    case UIType::InteriorRoomsUI: return m_interiorRoomsUI.Get();
    case UIType::Unset: break;
  }
  return nullptr;
}

BaseUIController* BaseSceneManager::ShowUI(UIType type) {
  // The type is recorded before the lookup, so it changes even when the scene has no such screen.
  m_currentUIType = type;
  AnalyticsGameDataService::SetCurrentScreen(type);
  BaseUIController* controller = ControllerOf(type);
  ActivationUtility::SetSceneObjectActive(controller, true);
  return controller;
}

void BaseSceneManager::HideUI(UIType type) { ActivationUtility::SetSceneObjectActive(ControllerOf(type), false); }

bool BaseSceneManager::SwapUI(UIType from, UIType to) {
  const std::string name = vantrel::runtime::EnumDescriptionUtility::GetDescription(to);
  const BaseUIController* leaving = ControllerOf(from);
  if (!ControllerOf(to)) {
    // Hiding a shown screen for none would strand the player with no control to leave by.
    if (leaving && leaving->GetGameObject().ActiveInHierarchy()) {
      // `insert` reports true only for a type not yet in the set, so repeated attempts at the same
      // missing screen log one warning.
      if (m_missingScreensLogged.insert(to).second)
        engine::Log::Warning("There is no " + name + " screen in this scene; the screen shown stays");
      return false;
    }
    // A scene that shows no screen at all (the challenge's) still follows the flow's screen.
    ShowUI(to);
    // Cleared so that the controller of an earlier screen does not pass for the current one.
    m_currentUIController = nullptr;
    vantrel::runtime::LogUtility::Verbose(kNullControllerLine);
    return false;
  }
  // Hiding comes first, so swapping a screen with itself ends with it shown; the other order would
  // leave it hidden.
  HideUI(from);
  m_currentUIController = ShowUI(to);
  vantrel::runtime::LogUtility::Verbose("{0}{1}", kControllerLinePrefix, name);
  return true;
}

void BaseSceneManager::RegisterWithGameFlow() {
  GameFlowManager::SetGameScene(this);
  GameFlowManager::SetGameUI(this);
}

}  // namespace yolkrise
