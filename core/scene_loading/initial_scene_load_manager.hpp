#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/scene_loading/loading_scene_manager_component.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// Picks the application's first scene on its first frame: "MiniGameScene" when the
/// previous run asked for the mini-game at this launch, "GameScene" otherwise, loaded by
/// the loading scene's loader.
class InitialSceneLoadManager : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("InitialSceneLoadManager")
 public:
  template <class V>
  friend void Fields(V& v, InitialSceneLoadManager& c) {
    v("_LoadingComponent", c.m_loadingComponent);
  }

 protected:
  void Start() override;

 private:
  engine::Ref<vantrel::runtime::LoadingSceneManagerComponent> m_loadingComponent;  // "_LoadingComponent"
};

}  // namespace yolkrise
