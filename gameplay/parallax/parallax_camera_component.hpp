#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/camera.hpp"

namespace yolkrise {

/// The camera that draws a parallax background; on its first frame it becomes the game's
/// parallax camera (`RenderCameraComponent::ParallaxCamera`).
class ParallaxCameraComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ParallaxCameraComponent")
 public:
  engine::Camera* Camera() const { return m_camera.Get(); }

  template <class V>
  friend void Fields(V& v, ParallaxCameraComponent& c) {
    v("Camera", c.m_camera);
  }

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Camera> m_camera;
};

}  // namespace yolkrise
