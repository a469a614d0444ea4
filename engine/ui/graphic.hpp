#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"

namespace engine::ui {

class RectTransform;
class UiDrawer;

/// Something a canvas draws over its object's rectangle: a colour with alpha, and whether
/// pointers hit it (`RaycastTarget`). Controls tint their target graphic by their state
/// through `SetStateTint`, which multiplies the colour without changing it.
class Graphic : public Component {
 public:
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool target) { m_raycastTarget = target; }
  Color StateTint() const { return m_stateTint; }
  void SetStateTint(Color tint) { m_stateTint = tint; }

  RectTransform* GetRectTransform() const;
  /// Whether a pointer at this screen point hits the graphic (inside its rectangle).
  virtual bool HitTest(Vec2 screen) const;
  /// Draws with `alpha` from the canvas groups above it.
  virtual void DrawGraphic(const UiDrawer& drawer, float alpha) const = 0;

  template <class V>
  friend void GraphicFields(V& v, Graphic& g) {
    v("Color", g.m_color);
    v("RaycastTarget", g.m_raycastTarget);
  }

 protected:
  Graphic() = default;
  /// The colour to draw with: colour times state tint, alpha times `alpha`.
  Color DrawColor(float alpha) const;

 private:
  Color m_color = Color::White();
  Color m_stateTint = Color::White();
  bool m_raycastTarget = true;
};

}  // namespace engine::ui
