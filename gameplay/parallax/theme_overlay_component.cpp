/*
 * Switches the overlay camera and keeps the overlay scaled to its view. The fit depends on the
 * sprite's size and the screen's shape, so it is redone after a sprite change and when the camera
 * is switched on.
 */
#include "gameplay/parallax/theme_overlay_component.hpp"

#include "core/utility/activation_utility.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"

namespace yolkrise {

void ThemeOverlayComponent::SetOverlayCameraActive(bool active) {
  engine::Camera* camera = m_overlayCamera.Get();
  if (!camera || camera->GetGameObject().ActiveSelf() == active) return;
  vantrel::runtime::ActivationUtility::SetSceneObjectActive(camera, active);
  if (active) FitOverlayToCamera();
}

void ThemeOverlayComponent::UpdateSpriteOverlay(const engine::Sprite& sprite) {
  engine::SpriteRenderer* overlay = m_spriteOverlay.Get();
  if (!overlay || !sprite.IsValid()) return;
  overlay->SetSprite(sprite);
  FitOverlayToCamera();
}

void ThemeOverlayComponent::FitOverlayToCamera() {
  engine::Transform& transform = GetTransform();
  const float z = transform.LocalScale().z;
  // Width and height go back to 1 first, so an early return below does not leave an older fit; z
  // is kept.
  transform.SetLocalScale({1.0f, 1.0f, z});
  const engine::Camera* camera = m_overlayCamera.Get();
  const engine::SpriteRenderer* overlay = m_spriteOverlay.Get();
  if (!camera || !overlay) return;
  const engine::Vec2 size = overlay->Size();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const float s = camera->OrthographicSize();
  const auto width = static_cast<float>(engine::Screen::Width());
  const auto height = static_cast<float>(engine::Screen::Height());
  // The orthographic size is half the view's height. With size 5, a 1920 by 1080 screen and a 4 by
  // 5 sprite, the view is 17.78 by 10 and the scale 4.44 by 2.
  transform.SetLocalScale({(2.0f * s / height * width) / size.x, 2.0f * s / size.y, z});
}

}  // namespace yolkrise
