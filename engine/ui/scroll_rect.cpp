/*
 * Scrolls by changing the content's anchored position, then pulls the content back to the
 * viewport's edges. Edges are compared in screen pixels, and the distances are divided by the
 * content's frame scale before they are added to the position. The position is written before the
 * bounds check, because the check reads the content's rectangle as it lies at that moment.
 */
#include "engine/ui/scroll_rect.hpp"

#include "engine/object/game_object.hpp"

namespace engine::ui {

namespace {

// How far (screen pixels) the content must move along one axis to stay in bounds: larger
// content covers the viewport; smaller content keeps to the left, or to the top (`alignHigh`).
float Correction(float contentLow, float contentHigh, float viewLow, float viewHigh, bool alignHigh) {
  // Content from 120 to 160 in a view from 100 to 200 moves by -20 to align low, or by 40 to align
  // high.
  if (contentHigh - contentLow <= viewHigh - viewLow) return alignHigh ? viewHigh - contentHigh : viewLow - contentLow;
  // Content from 150 to 450 in that view leaves a gap of 50 and moves by -50. Content larger than
  // the view can leave a gap on one side only, so the order of these two checks does not matter.
  if (contentLow > viewLow) return viewLow - contentLow;
  if (contentHigh < viewHigh) return viewHigh - contentHigh;
  return 0.0f;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  // May still return null when no viewport is set and the object has no rectangle of its own; the
  // callers check for that.
  if (auto* viewport = m_viewport.Get()) return viewport;
  return GetGameObject().GetComponent<RectTransform>();
}

namespace {

Vec2 ContentScale(const RectTransform& content) {
  const UiFrame frame = content.Frame();
  // A scale of zero would make the callers divide by zero, so 1 takes its place.
  return {frame.scale.x != 0.0f ? frame.scale.x : 1.0f, frame.scale.y != 0.0f ? frame.scale.y : 1.0f};
}

}  // namespace

void ScrollRect::KeepInBounds(RectTransform& content, const RectTransform& viewport, bool horizontal, bool vertical) {
  const Vec2 scale = ContentScale(content);
  Vec2 position = content.AnchoredPosition();
  const Rect c = content.ScreenRect(), v = viewport.ScreenRect();
  if (horizontal) position.x += Correction(c.x, c.x + c.width, v.x, v.x + v.width, false) / scale.x;
  // Screen y grows upwards, so the top is the high edge.
  if (vertical) position.y += Correction(c.y, c.y + c.height, v.y, v.y + v.height, true) / scale.y;
  content.SetAnchoredPosition(position);
}

void ScrollRect::ScrollBy(Vec2 pixels) {
  RectTransform* content = m_content.Get();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return;
  const Vec2 scale = ContentScale(*content);
  Vec2 position = content->AnchoredPosition();
  if (m_horizontal) position.x += pixels.x / scale.x;
  if (m_vertical) position.y += pixels.y / scale.y;
  content->SetAnchoredPosition(position);
  // An axis that may not scroll is not corrected either, so it stays exactly where it was put.
  KeepInBounds(*content, *viewport, m_horizontal, m_vertical);
}

Vec2 ScrollRect::ContentPosition() const {
  const RectTransform* content = m_content.Get();
  return content ? content->AnchoredPosition() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* content = m_content.Get();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return;
  content->SetAnchoredPosition(position);
  // Set by code, both axes are kept in bounds, whichever a drag may move.
  KeepInBounds(*content, *viewport, true, true);
}

void ScrollRect::ScrollToTopOf(const RectTransform& child) {
  RectTransform* content = m_content.Get();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return;
  const Rect row = child.ScreenRect(), view = viewport->ScreenRect();
  // A row whose top is at 420 in a view whose top is at 500 gives 80, which moves the content up;
  // at scale 2 that is 40 units.
  const float pixels = (view.y + view.height) - (row.y + row.height);
  Vec2 position = content->AnchoredPosition();
  position.y += pixels / ContentScale(*content).y;
  content->SetAnchoredPosition(position);
  // Works even when vertical dragging is switched off.
  KeepInBounds(*content, *viewport, false, true);
}

}  // namespace engine::ui
