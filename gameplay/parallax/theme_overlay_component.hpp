#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace yolkrise {

/// A full-screen picture over a theme's background, drawn by a camera of its own and scaled
/// so that its sprite covers exactly that camera's view.
class ThemeOverlayComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ThemeOverlayComponent")
 public:
  /// Switches the overlay camera's object when it is not already in that state; switching
  /// on fits the overlay.
  void SetOverlayCameraActive(bool active);
  /// Shows another sprite (none is ignored) and fits it.
  void UpdateSpriteOverlay(const engine::Sprite& sprite);
  /// Scales this object so that the overlay sprite covers the overlay camera's view.
  void FitOverlayToCamera();

  engine::Camera* OverlayCamera() const { return m_overlayCamera.Get(); }
  engine::SpriteRenderer* SpriteOverlay() const { return m_spriteOverlay.Get(); }

  template <class V>
  friend void Fields(V& v, ThemeOverlayComponent& c) {
    v("_OverlayCamera", c.m_overlayCamera);
    v("_SpriteOverlay", c.m_spriteOverlay);
  }

 protected:
  void Start() override { FitOverlayToCamera(); }

 private:
  engine::Ref<engine::Camera> m_overlayCamera;
  engine::Ref<engine::SpriteRenderer> m_spriteOverlay;
};

}  // namespace yolkrise
