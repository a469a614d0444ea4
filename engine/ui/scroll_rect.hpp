#pragma once

#include "engine/object/ref.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

/// A scroll view: dragging on it moves its content inside the viewport (its own rectangle
/// unless set; give the viewport a `RectMask` to clip) along the allowed axes, kept so that
/// content larger than the viewport always covers it and smaller content stays at the top
/// left. Drags on the controls inside reach it too; a drag is never also a click.
class ScrollRect final : public Component, public IDragHandler {
  ENGINE_COMPONENT("ScrollRect")
 public:
  RectTransform* Content() const { return m_content.Get(); }
  void SetContent(RectTransform* content) { m_content = Ref<RectTransform>(content); }
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { m_viewport = Ref<RectTransform>(viewport); }
  bool Horizontal() const { return m_horizontal; }
  void SetHorizontal(bool on) { m_horizontal = on; }
  bool Vertical() const { return m_vertical; }
  void SetVertical(bool on) { m_vertical = on; }

  /// Moves the content by a screen-pixel distance, then keeps it in bounds.
  void ScrollBy(Vec2 pixels);
  void OnDrag(const PointerEventData& data) override { ScrollBy(data.delta); }
  /// The content's anchored position, in its parent's local units.
  Vec2 ContentPosition() const;
  /// Puts the content at an anchored position, then keeps it in bounds as a drag would.
  void SetContentPosition(Vec2 position);
  /// Scrolls along the vertical axis so that the top of `child` (any element inside the
  /// content) meets the top of the viewport, as far as the bounds allow; the horizontal
  /// position stays. Lay the content out first: positions are read as they are now.
  void ScrollToTopOf(const RectTransform& child);

  template <class V>
  friend void Fields(V& v, ScrollRect& s) {
    v("Content", s.m_content);
    v("Viewport", s.m_viewport);
    v("Horizontal", s.m_horizontal);
    v("Vertical", s.m_vertical);
  }

 private:
  // Moves the content the least that puts it back in bounds along the allowed axes.
  void KeepInBounds(RectTransform& content, const RectTransform& viewport, bool horizontal, bool vertical);

  Ref<RectTransform> m_content;
  Ref<RectTransform> m_viewport;
  bool m_horizontal = false;
  bool m_vertical = true;
};

}  // namespace engine::ui
