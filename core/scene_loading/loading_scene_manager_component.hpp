#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/scene_loading/loading_visualiser_canvas_component.hpp"
#include "core/scene_loading/scene_load_listener.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::runtime {

class GameManagerComponent;

/// The loading scene's loader: loads the next scene in the background, shows the progress
/// on its loading visualiser, and lets the new scene activate only once the game manager
/// has initialised every component, so the scene starts with all services ready.
///
/// @warning It learns of the end of start-up from the game manager's completion event,
/// which it subscribes to when enabled: the game manager must be created first.
class LoadingSceneManagerComponent : public VantrelBehaviour, public ISceneLoadListener {
  ENGINE_COMPONENT("LoadingSceneManagerComponent")
 public:
  /// Loads the scene with this component as the listener.
  void LoadScene(std::string sceneName);

  engine::Routine OnSceneLoadStarted(std::string sceneName) override;
  engine::Routine OnSceneLoadProgressUpdated(std::string sceneName, float progress) override;
  /// Waits, a frame at a time, for the end of start-up; then shows 100% and hides the
  /// visualiser before the loader may activate the scene.
  engine::Routine OnSceneLoadComplete(std::string sceneName) override;

  void SetProgress(float progress);
  engine::Routine HideLoadingVisualiser();

  template <class V>
  friend void Fields(V& v, LoadingSceneManagerComponent& c) {
    v("_NextScene", c.m_nextScene);
    v("_LoadSceneOnStart", c.m_loadSceneOnStart);
    v("_LoadingCanvas", c.m_loadingCanvas);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnGameManagerInitialised(GameManagerComponent& manager);
  engine::Routine LoadNextSceneAfterAFrame();

  std::string m_nextScene = "GameScene";                        // "_NextScene"
  bool m_loadSceneOnStart = true;                               // "_LoadSceneOnStart"
  engine::Ref<LoadingVisualiserCanvasComponent> m_loadingCanvas;  // "_LoadingCanvas", may be absent
  bool m_gameManagerInitialised = false;
};

}  // namespace vantrel::runtime
