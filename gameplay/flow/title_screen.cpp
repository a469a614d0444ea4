/*
 * Looks up the scene's title screen on each call, giving null without a scene or for another
 * screen type.
 */
#include "gameplay/flow/title_screen.hpp"

#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/screens/title_ui_controller.hpp"

namespace yolkrise {

TitleUIController* TitleScreen() {
  const IGameScene* scene = GameFlowManager::GameScene();
  return scene ? dynamic_cast<TitleUIController*>(scene->TitleScreenUIController()) : nullptr;
}

}  // namespace yolkrise
