/*
 * Walks the children once with a cursor that runs along the stacking axis, setting each child's
 * anchors, position and, when stretched, its size across. `LateUpdate` repeats this each frame,
 * while `ForceLayout` does it at once for a whole subtree.
 */
#include "engine/ui/layout_group.hpp"

#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void LayoutGroup::LayoutNow() {
  GameObject& self = GetGameObject();
  RectTransform* own = self.GetComponent<RectTransform>();
  if (!own) return;
  float cursor = m_horizontal ? m_padLeft : m_padTop;
  bool first = true;
  const Transform& transform = self.GetTransform();
  for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
    GameObject& child = transform.GetChild(i)->GetGameObject();
    RectTransform* rect = child.GetComponent<RectTransform>();
    if (!rect || !child.ActiveInHierarchy()) continue;
    // Added only between placed children, so a skipped child leaves no double gap.
    if (!first) cursor += m_spacing;
    first = false;
    const Vec2 size = rect->SizeDelta();
    const Vec2 pivot = rect->Pivot();
    Vec2 position = rect->AnchoredPosition();
    if (m_horizontal) {
      // Left edge at the cursor; across, the height between the top and bottom padding.
      if (m_stretchAcross) {
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        // The anchors span the group's height, so the delta is what to take off: paddings 10 and
        // 20 give -30, or 70 in a group 100 high.
        rect->SetSizeDelta({size.x, -(m_padTop + m_padBottom)});
        // With top 10, bottom 20 and pivot 0.5 this is 5: the child's middle sits 5 above the
        // group's.
        position.y = m_padBottom - (m_padTop + m_padBottom) * pivot.y;
      } else {
        rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        position.y = size.y * (pivot.y - 0.5f) + (m_padBottom - m_padTop) * 0.5f;
      }
      position.x = cursor + size.x * pivot.x;
      cursor += size.x;
    } else {
      // Top edge at the cursor, counted down from the group's top.
      if (m_stretchAcross) {
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({-(m_padLeft + m_padRight), size.y});
        position.x = m_padLeft - (m_padLeft + m_padRight) * pivot.x;
      } else {
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        position.x = size.x * (pivot.x - 0.5f) + (m_padLeft - m_padRight) * 0.5f;
      }
      // Positions below the top anchor are negative: cursor 10, height 30 and pivot 0.5 give -25,
      // so the child spans -10 to -40.
      position.y = -cursor - size.y * (1.0f - pivot.y);
      cursor += size.y;
    }
    rect->SetAnchoredPosition(position);
  }
  // The cursor already holds the leading padding; with no children the size is just both paddings.
  if (m_fitContent) {
    Vec2 size = own->SizeDelta();
    if (m_horizontal)
      size.x = cursor + m_padRight;
    else
      size.y = cursor + m_padBottom;
    own->SetSizeDelta(size);
  }
}

void LayoutGroup::ForceLayout(GameObject& root) {
  std::vector<LayoutGroup*> groups = root.GetComponentsInChildren<LayoutGroup>();
  // Preorder lists a group before those inside it: walk it backwards.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it)
    if ((*it)->Enabled()) (*it)->LayoutNow();
}

}  // namespace engine::ui
