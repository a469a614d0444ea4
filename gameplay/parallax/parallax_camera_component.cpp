/*
 * Passes this component's camera reference to RenderCameraComponent in Start, null when unset.
 */
#include "gameplay/parallax/parallax_camera_component.hpp"

#include "gameplay/camera/render_camera_component.hpp"

namespace yolkrise {

void ParallaxCameraComponent::Start() { RenderCameraComponent::SetParallaxCamera(m_camera.Get()); }

}  // namespace yolkrise
