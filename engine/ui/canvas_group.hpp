#pragma once

#include "engine/object/component.hpp"

namespace engine::ui {

/// Fades and switches a whole UI subtree: its alpha multiplies every graphic below it
/// (nested groups multiply), a group that is not interactable makes every control below it
/// refuse presses, and one that does not block raycasts lets pointers pass through its
/// graphics to whatever lies beneath.
class CanvasGroup final : public Component {
  ENGINE_COMPONENT("CanvasGroup")
 public:
  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

  /// Whether every enabled group on the object and above it is interactable.
  static bool AllowsInteraction(const GameObject& object);

  template <class V>
  friend void Fields(V& v, CanvasGroup& g) {
    v("Alpha", g.m_alpha);
    v("Interactable", g.m_interactable);
    v("BlocksRaycasts", g.m_blocksRaycasts);
  }

 private:
  float m_alpha = 1.0f;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
};

}  // namespace engine::ui
