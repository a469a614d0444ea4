/*
 * Gives graphics their shared basics: finding the rectangle, hit testing against it and mixing the
 * draw colour.
 */
#include "engine/ui/graphic.hpp"

#include "engine/object/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

RectTransform* Graphic::GetRectTransform() const { return GetGameObject().GetComponent<RectTransform>(); }

bool Graphic::HitTest(Vec2 screen) const {
  const RectTransform* rect = GetRectTransform();
  // An object without a RectTransform is never hit by this default test.
  return rect && rect->ScreenRect().Contains(screen);
}

Color Graphic::DrawColor(float alpha) const {
  return {m_color.r * m_stateTint.r, m_color.g * m_stateTint.g, m_color.b * m_stateTint.b,
          m_color.a * m_stateTint.a * alpha};
}

}  // namespace engine::ui
