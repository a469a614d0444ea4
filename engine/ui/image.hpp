#pragma once

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

enum class ImageType { Simple, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical };

/// A sprite over the rectangle (a white fill without one): stretched (`Simple`, optionally
/// keeping the sprite's aspect), repeated at the sprite's pixel size (`Tiled`, the last
/// row and column cut) or shown in part (`Filled`: the fill amount, 0 to 1, of the width or
/// height from the fill origin, 0 left or bottom, 1 right or top).
class Image final : public Graphic {
  ENGINE_COMPONENT("Image")
 public:
  const Sprite& GetSprite() const { return m_sprite; }
  void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
  /// Shown instead of the sprite while set (a control's state sprites).
  void SetOverrideSprite(Sprite sprite) { m_overrideSprite = std::move(sprite); }
  const Sprite& ActiveSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }
  ImageType Type() const { return m_type; }
  void SetType(ImageType type) { m_type = type; }
  FillMethod GetFillMethod() const { return m_fillMethod; }
  void SetFillMethod(FillMethod method) { m_fillMethod = method; }
  int FillOrigin() const { return m_fillOrigin; }
  void SetFillOrigin(int origin) { m_fillOrigin = origin; }
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);
  bool PreserveAspect() const { return m_preserveAspect; }
  void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

  void DrawGraphic(const UiDrawer& drawer, float alpha) const override;

  template <class V>
  friend void Fields(V& v, Image& i) {
    GraphicFields(v, i);
    v("Sprite", i.m_sprite);
    v("Type", i.m_typeIndex);
    v("FillMethod", i.m_fillMethodIndex);
    v("FillOrigin", i.m_fillOrigin);
    v("FillAmount", i.m_fillAmount);
    v("PreserveAspect", i.m_preserveAspect);
  }

 protected:
  void Awake() override;

 private:
  void DrawTiled(const UiDrawer& drawer, const Sprite& sprite, Rect screen, Vec2 scale, Color colour) const;

  Sprite m_sprite;
  Sprite m_overrideSprite;
  ImageType m_type = ImageType::Simple;
  FillMethod m_fillMethod = FillMethod::Horizontal;
  int m_typeIndex = 0;  // scene data: 0 simple, 1 tiled, 2 filled
  int m_fillMethodIndex = 0;
  int m_fillOrigin = 0;
  float m_fillAmount = 1.0f;
  bool m_preserveAspect = false;
};

}  // namespace engine::ui
