#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/statics/static_reset.hpp"

namespace yolkrise {

/// The registry of the game's main, interface and parallax cameras. Each property falls
/// back to the scene's main camera while its cache is missing (never set, or destroyed)
/// and keeps what it found.
class RenderCameraComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("RenderCameraComponent")
 public:
  static engine::Camera* MainCamera() { return Cached(s_mainCameraCache); }
  static engine::Camera* UiCamera() { return Cached(s_uiCameraCache); }
  static engine::Camera* ParallaxCamera() { return Cached(s_parallaxCameraCache); }
  static void SetParallaxCamera(engine::Camera* camera) { s_parallaxCameraCache = camera; }

  void SetTargetCameras(engine::Camera* main, engine::Camera* ui) {
    m_targetMainCamera = main;
    m_targetUiCamera = ui;
  }

  /// Forgets every cached camera.
  static void Reset() {
    s_mainCameraCache.Reset();
    s_uiCameraCache.Reset();
    s_parallaxCameraCache.Reset();
  }

  template <class V>
  friend void Fields(V& v, RenderCameraComponent& c) {
    v("TargetMainCamera", c.m_targetMainCamera);
    v("TargetUiCamera", c.m_targetUiCamera);
  }

 protected:
  void Start() override {
    s_mainCameraCache = m_targetMainCamera;
    s_uiCameraCache = m_targetUiCamera;
  }

 private:
  static engine::Camera* Cached(engine::Ref<engine::Camera>& cache) {
    if (engine::Camera* camera = cache.Get()) return camera;
    cache = engine::Camera::Main();
    return cache.Get();
  }

  engine::Ref<engine::Camera> m_targetMainCamera;
  engine::Ref<engine::Camera> m_targetUiCamera;
  static inline engine::Ref<engine::Camera> s_mainCameraCache;
  static inline engine::Ref<engine::Camera> s_uiCameraCache;
  static inline engine::Ref<engine::Camera> s_parallaxCameraCache;
  // The camera goes with its test's world.
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace yolkrise
