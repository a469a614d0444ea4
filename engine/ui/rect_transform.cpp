/*
 * Lays UI elements out on demand: the code here stores no result, so a query walks up the
 * transform parents to a root canvas or the screen frame and composes scale and offset on the way
 * back down. Layout happens in the parent's local space, and the mapping to pixels is applied only
 * at the end.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

#include "engine/object/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {

Rect UiFrame::ScreenRect() const {
  const Vec2 a = ToScreen(rect.Min()), b = ToScreen(rect.Max());
  // A negative scale swaps the corners on screen, so they are sorted again to keep width and
  // height from going negative.
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
  m_anchorMin = m_anchorMax = anchor;
  m_anchoredPosition = position;
  m_sizeDelta = size;
  m_pivot = pivot;
}

void RectTransform::Stretch() {
  m_anchorMin = {0.0f, 0.0f};
  m_anchorMax = {1.0f, 1.0f};
  m_anchoredPosition = {};
  m_sizeDelta = {};
}

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vec2 lo{parent.x + parent.width * m_anchorMin.x, parent.y + parent.height * m_anchorMin.y};
  const Vec2 hi{parent.x + parent.width * m_anchorMax.x, parent.y + parent.height * m_anchorMax.y};
  const Vec2 size{hi.x - lo.x + m_sizeDelta.x, hi.y - lo.y + m_sizeDelta.y};
  // With a parent 200 wide at x 0, both anchors 0.5, position 10, size delta 100 and pivot 0.5,
  // the pivot lands at 110 and the rectangle runs from 60 to 160.
  const Vec2 pivotPoint{lo.x + (hi.x - lo.x) * m_pivot.x + m_anchoredPosition.x,
                        lo.y + (hi.y - lo.y) * m_pivot.y + m_anchoredPosition.y};
  return {pivotPoint.x - size.x * m_pivot.x, pivotPoint.y - size.y * m_pivot.y, size.x, size.y};
}

Vec2 RectTransform::PivotOnScreen() const {
  const UiFrame frame = Frame();
  return frame.ToScreen({frame.rect.x + frame.rect.width * m_pivot.x, frame.rect.y + frame.rect.height * m_pivot.y});
}

UiFrame RectTransform::Frame() const {
  const GameObject& object = GetGameObject();
  if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) return canvas->RootFrame();
  const Transform* parent = object.GetTransform().Parent();
  const RectTransform* parentRect = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
  // Only the direct parent is asked: one without a rectangle ends the walk, even if rectangles lie
  // further up.
  const UiFrame outer = parentRect ? parentRect->Frame() : Canvas::ScreenFrame();
  UiFrame frame;
  frame.rect = RectIn(outer.rect);
  const Vec3 s3 = object.GetTransform().LocalScale();
  const Vec2 s{s3.x, s3.y};
  const Vec2 pivotPoint{frame.rect.x + frame.rect.width * m_pivot.x, frame.rect.y + frame.rect.height * m_pivot.y};
  frame.scale = {outer.scale.x * s.x, outer.scale.y * s.y};
  // Chosen so that scaling leaves the pivot where it was: pivot 50 and scale 2 under an identity
  // frame give offset -50, and 2 * 50 - 50 is 50 again.
  frame.offset = {outer.offset.x + outer.scale.x * (pivotPoint.x - s.x * pivotPoint.x),
                  outer.offset.y + outer.scale.y * (pivotPoint.y - s.y * pivotPoint.y)};
  return frame;
}

}  // namespace engine::ui
