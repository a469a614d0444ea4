#pragma once

#include "engine/object/component.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;

/// Stacks the active children of its object, in their order, without gaps beyond the
/// spacing: top to bottom (a list of rows) or left to right (a strip). Each child keeps its
/// own size along the stacking axis; across it the child fills the group less the padding,
/// or keeps its size and sits in the middle. With `FitContent` the group's own size along
/// the axis becomes what the children take, which makes it a scroll view's content.
/// The layout runs each frame after the updates; `ForceLayout` runs it at once.
class LayoutGroup final : public Component {
  ENGINE_COMPONENT("LayoutGroup")
 public:
  bool Horizontal() const { return m_horizontal; }
  void SetHorizontal(bool on) { m_horizontal = on; }
  float Spacing() const { return m_spacing; }
  void SetSpacing(float spacing) { m_spacing = spacing; }
  /// Space kept free inside the group's edges, in its local units.
  void SetPadding(float left, float right, float top, float bottom) {
    m_padLeft = left;
    m_padRight = right;
    m_padTop = top;
    m_padBottom = bottom;
  }
  bool StretchAcross() const { return m_stretchAcross; }
  void SetStretchAcross(bool on) { m_stretchAcross = on; }
  bool FitContent() const { return m_fitContent; }
  void SetFitContent(bool on) { m_fitContent = on; }

  /// Places the children now; a child without a rect transform or inactive takes no room.
  void LayoutNow();
  /// Lays out every active group at and below `root`, inner groups first, so a group that
  /// fits its content has its size before its own parent stacks it.
  static void ForceLayout(GameObject& root);

  void LateUpdate() override { LayoutNow(); }

  template <class V>
  friend void Fields(V& v, LayoutGroup& g) {
    v("Horizontal", g.m_horizontal);
    v("Spacing", g.m_spacing);
    v("PaddingLeft", g.m_padLeft);
    v("PaddingRight", g.m_padRight);
    v("PaddingTop", g.m_padTop);
    v("PaddingBottom", g.m_padBottom);
    v("StretchAcross", g.m_stretchAcross);
    v("FitContent", g.m_fitContent);
  }

 private:
  bool m_horizontal = false;
  float m_spacing = 0.0f;
  float m_padLeft = 0.0f;
  float m_padRight = 0.0f;
  float m_padTop = 0.0f;
  float m_padBottom = 0.0f;
  bool m_stretchAcross = true;
  bool m_fitContent = false;
};

}  // namespace engine::ui
