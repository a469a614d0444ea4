/*
 * Declares a thin wrapper that holds a reference to an engine image and remembers the last sprite
 * given to it.
 */
#pragma once

#include "engine/object/ref.hpp"
#include "engine/ui/image.hpp"
#include "ui/components/base_ui_component.hpp"

namespace yolkrise {

/// An image whose sprite and fill the game sets.
class ImageComponent final : public BaseUiComponent {
  ENGINE_COMPONENT("ImageComponent")
 public:
  engine::ui::Image* Image() const;
  // The sprite last passed to SetSprite, empty before that; a sprite the scene gave the engine
  // image does not appear here.
  const engine::Sprite& Sprite() const { return m_sprite; }
  void SetSprite(engine::Sprite sprite);
  float FillAmount() const;
  void SetFillAmount(float amount);

  template <class V>
  friend void Fields(V& v, ImageComponent& c) {
    v("Image", c.m_image);
  }

 protected:
  void ApplyRaycastTarget(bool target) override;

 private:
  engine::Ref<engine::ui::Image> m_image;
  engine::Sprite m_sprite;
};

}  // namespace yolkrise
