#pragma once

#include "engine/ui/selectable.hpp"
#include "engine/object/signal.hpp"

namespace engine::ui {

/// Raises `OnClick` for a click while it is interactable. Its labels fit it.
class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT("Button")
 public:
  Signal<>& OnClick() { return m_onClick; }
  void OnPointerClick(const PointerEventData& data) override;

  template <class V>
  friend void Fields(V& v, Button& b) {
    SelectableFields(v, b);
    v("HighlightedSprite", b.m_highlighted);
    v("PressedSprite", b.m_pressed);
    v("DisabledSprite", b.m_disabled);
  }

 protected:
  void Awake() override;
  void Start() override { FitLabels(); }

 private:
  Signal<> m_onClick;
  Sprite m_highlighted, m_pressed, m_disabled;  // scene data of the sprite state
};

}  // namespace engine::ui
