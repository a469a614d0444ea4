/*
 * Forwards sprite, fill and ray settings to an engine image, which is looked up afresh on each
 * call: the one set in scene data, else the one on the same object.
 */
#include "ui/components/image_component.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

engine::ui::Image* ImageComponent::Image() const {
  if (auto* image = m_image.Get()) return image;
  return GetComponent<engine::ui::Image>();
}

void ImageComponent::SetSprite(engine::Sprite sprite) {
  m_sprite = std::move(sprite);
  if (auto* image = Image()) image->SetSprite(m_sprite);
}

float ImageComponent::FillAmount() const {
  const auto* image = Image();
  // Without an image the fill reads as 0, the same as an empty one.
  return image ? image->FillAmount() : 0.0f;
}

void ImageComponent::SetFillAmount(float amount) {
  if (auto* image = Image()) image->SetFillAmount(amount);
}

void ImageComponent::ApplyRaycastTarget(bool target) {
  if (auto* image = Image()) image->SetRaycastTarget(target);
}

}  // namespace yolkrise
