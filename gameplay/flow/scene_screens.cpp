/*
 * Gives the loaded scene's screens as their concrete types. Each accessor hands its scene getter
 * to one shared template, which looks up the scene again on every call, so no pointer is kept here
 * across a scene change. The result must be tested before use.
 */
#include "gameplay/flow/scene_screens.hpp"

#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/screens/game_over_screen_view.hpp"
#include "gameplay/screens/gameplay_screen_view.hpp"
#include "gameplay/screens/interior_rooms_ui_controller.hpp"
#include "gameplay/screens/leaderboard_ui_controller.hpp"
#include "gameplay/screens/level_end_mini_screen_view.hpp"
#include "gameplay/screens/title_screen_view.hpp"

namespace yolkrise {

namespace {

// Null comes back when there is no scene, when the getter returns null (dynamic_cast passes null
// through) or when the screen is of another type than `Screen`.
template <class Screen>
Screen* SceneScreen(BaseUIController* (IGameScene::*getter)() const) {
  const IGameScene* scene = GameFlowManager::GameScene();
  return scene ? dynamic_cast<Screen*>((scene->*getter)()) : nullptr;
}

}  // namespace

TitleScreenView* TitleScreen() { return SceneScreen<TitleScreenView>(&IGameScene::TitleScreenUIController); }
GameplayScreenView* GameplayScreen() { return SceneScreen<GameplayScreenView>(&IGameScene::GameplayUIController); }
GameOverScreenView* GameOverScreen() { return SceneScreen<GameOverScreenView>(&IGameScene::GameOverUIController); }
LeaderboardUIController* LeaderboardScreen() {
  return SceneScreen<LeaderboardUIController>(&IGameScene::LeaderboardUIController);
}
LevelEndMiniScreenView* LevelEndMiniScreen() { return SceneScreen<LevelEndMiniScreenView>(&IGameScene::LevelEndUIMini); }
InteriorRoomsUIController* InteriorRoomsScreen() {
  return SceneScreen<InteriorRoomsUIController>(&IGameScene::InteriorRoomsUIController);
}

}  // namespace yolkrise
