/*
 * Starts the first scene load through the referenced loading component; without one, the mini-game
 * flag is not even queried.
 */
#include "core/scene_loading/initial_scene_load_manager.hpp"

#include "core/facades/mini_game_launch.hpp"

namespace yolkrise {

void InitialSceneLoadManager::Start() {
  if (auto* loading = m_loadingComponent.Get())
    loading->LoadScene(MiniGameLaunch::IsMinigameInitialSceneOnNextLaunch() ? "MiniGameScene" : "GameScene");
}

}  // namespace yolkrise
