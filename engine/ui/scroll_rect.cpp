#include "engine/ui/scroll_rect.hpp"

#include "engine/object/game_object.hpp"

namespace engine::ui {

namespace {

// How far (screen pixels) the content must move along one axis to stay in bounds: larger
// content covers the viewport; smaller content keeps to the left, or to the top (`alignHigh`).
float Correction(float contentLow, float contentHigh, float viewLow, float viewHigh, bool alignHigh) {
  if (contentHigh - contentLow <= viewHigh - viewLow) return alignHigh ? viewHigh - contentHigh : viewLow - contentLow;
  if (contentLow > viewLow) return viewLow - contentLow;
  if (contentHigh < viewHigh) return viewHigh - contentHigh;
  return 0.0f;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (auto* viewport = m_viewport.Get()) return viewport;
  return GetGameObject().GetComponent<RectTransform>();
}

void ScrollRect::ScrollBy(Vec2 pixels) {
  RectTransform* content = m_content.Get();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return;
  const UiFrame frame = content->Frame();
  const Vec2 scale{frame.scale.x != 0.0f ? frame.scale.x : 1.0f, frame.scale.y != 0.0f ? frame.scale.y : 1.0f};
  Vec2 position = content->AnchoredPosition();
  if (m_horizontal) position.x += pixels.x / scale.x;
  if (m_vertical) position.y += pixels.y / scale.y;
  content->SetAnchoredPosition(position);
  const Rect c = content->ScreenRect(), v = viewport->ScreenRect();
  if (m_horizontal) position.x += Correction(c.x, c.x + c.width, v.x, v.x + v.width, false) / scale.x;
  if (m_vertical) position.y += Correction(c.y, c.y + c.height, v.y, v.y + v.height, true) / scale.y;
  content->SetAnchoredPosition(position);
}

}  // namespace engine::ui
