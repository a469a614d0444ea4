#pragma once

#include <array>

#include "engine/math/rect.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"

namespace engine::ui {

/// Where a UI element's local space lies on the screen: screen = offset + scale * local.
struct UiFrame {
  Rect rect;  // the element's rectangle in its local space
  Vec2 offset{};
  Vec2 scale{1.0f, 1.0f};

  Vec2 ToScreen(Vec2 local) const { return {offset.x + scale.x * local.x, offset.y + scale.y * local.y}; }
  /// The rectangle in screen pixels (bottom-left origin).
  Rect ScreenRect() const;
};

/// The rectangle of a UI element inside its parent's: anchors (fractions of the parent's
/// rectangle) give a region, the size delta grows it, the pivot is the point the anchored
/// position places and the object's scale (x, y) scales about. Without a parent rectangle
/// the element lies in the root canvas's reference space. The object's rotation turns it
/// and what is below it about the pivot when drawn and hit (see `UiTurn`); layout ignores it.
class RectTransform final : public Component {
  ENGINE_COMPONENT("RectTransform")
 public:
  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  Vec2 Pivot() const { return m_pivot; }
  Vec2 AnchoredPosition() const { return m_anchoredPosition; }
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetAnchorMin(Vec2 v) { m_anchorMin = v; }
  void SetAnchorMax(Vec2 v) { m_anchorMax = v; }
  void SetAnchors(Vec2 min, Vec2 max) { m_anchorMin = min; m_anchorMax = max; }
  void SetPivot(Vec2 v) { m_pivot = v; }
  void SetAnchoredPosition(Vec2 v) { m_anchoredPosition = v; }
  void SetSizeDelta(Vec2 v) { m_sizeDelta = v; }
  /// Anchors at one point, so the size delta is the size.
  void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
  /// Fills the parent, inset by nothing.
  void Stretch();

  /// The rectangle in the parent's local space, given the parent's rectangle.
  Rect RectIn(const Rect& parent) const;
  /// Where the element lies now: its rectangle and the mapping to screen pixels.
  UiFrame Frame() const;
  Rect ScreenRect() const { return Frame().ScreenRect(); }
  /// The pivot in screen pixels, as laid out: what the object's rotation turns it about.
  Vec2 PivotOnScreen() const;

  template <class V>
  friend void Fields(V& v, RectTransform& t) {
    v("AnchorMin", t.m_anchorMin);
    v("AnchorMax", t.m_anchorMax);
    v("Pivot", t.m_pivot);
    v("AnchoredPosition", t.m_anchoredPosition);
    v("SizeDelta", t.m_sizeDelta);
  }

 private:
  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_anchoredPosition{};
  Vec2 m_sizeDelta{100.0f, 100.0f};
};

}  // namespace engine::ui
