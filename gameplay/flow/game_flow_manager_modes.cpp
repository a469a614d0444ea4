// The game flow's modes beside a normal level: the mini-game set-up, the challenges, the
// interior rooms, the menu screens and opened notifications.
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"

namespace yolkrise {

void GameFlowManager::SetupForMinigameTutorial() {
  GameplayManagerComponent::Instance()->ForceEnableHouseDisplay(true, false);
}

}  // namespace yolkrise
