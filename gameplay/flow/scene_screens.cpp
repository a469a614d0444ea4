#include "gameplay/flow/scene_screens.hpp"

#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/screens/game_over_ui_controller.hpp"
#include "gameplay/screens/gameplay_ui_controller.hpp"
#include "gameplay/screens/interior_rooms_ui_controller.hpp"
#include "gameplay/screens/leaderboard_ui_controller.hpp"
#include "gameplay/screens/level_end_ui_mini_controller.hpp"
#include "gameplay/screens/title_ui_controller.hpp"

namespace yolkrise {

namespace {

template <class Screen>
Screen* SceneScreen(BaseUIController* (IGameScene::*getter)() const) {
  const IGameScene* scene = GameFlowManager::GameScene();
  return scene ? dynamic_cast<Screen*>((scene->*getter)()) : nullptr;
}

}  // namespace

TitleUIController* TitleScreen() { return SceneScreen<TitleUIController>(&IGameScene::TitleScreenUIController); }
GameplayUIController* GameplayScreen() { return SceneScreen<GameplayUIController>(&IGameScene::GameplayUIController); }
GameOverUIController* GameOverScreen() { return SceneScreen<GameOverUIController>(&IGameScene::GameOverUIController); }
LeaderboardUIController* LeaderboardScreen() {
  return SceneScreen<LeaderboardUIController>(&IGameScene::LeaderboardUIController);
}
LevelEndUIMiniController* LevelEndMiniScreen() { return SceneScreen<LevelEndUIMiniController>(&IGameScene::LevelEndUIMini); }
InteriorRoomsUIController* InteriorRoomsScreen() {
  return SceneScreen<InteriorRoomsUIController>(&IGameScene::InteriorRoomsUIController);
}

}  // namespace yolkrise
