/*
 * Works out a control's state from its flags whenever it is asked and puts the matching tint and
 * sprite on the target graphic in each late update. Because the state itself is not stored, a
 * change of the flag or of a canvas group above shows at the next update without any notification.
 */
#include "engine/ui/selectable.hpp"

#include <typeinfo>

#include "engine/object/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Selectable::FitLabels() const {
  for (Text* text : GetGameObject().GetComponentsInChildren<Text>(true)) text->SetBestFit(true);
}

SelectionState Selectable::State() const {
  // The order is the priority: disabled hides a press, and a press hides the highlight.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (m_pressed) return SelectionState::Pressed;
  if (m_highlighted) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) m_pressed = true;
}

// Cleared without asking whether the control is interactable, so one disabled during a press does
// not come back pressed.
void Selectable::OnPointerUp(const PointerEventData&) { m_pressed = false; }

void Selectable::ApplyState() {
  Graphic* target = m_targetGraphic.Get();
  if (!target) return;
  const SelectionState state = State();
  Color tint = m_colors.normalColor;
  // Stays null in the normal state, which removes the override an earlier state left and lets the
  // image show its own sprite.
  const Sprite* sprite = nullptr;
  switch (state) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = m_colors.highlightedColor;
      sprite = &m_sprites.highlightedSprite;
      break;
    case SelectionState::Pressed:
      tint = m_colors.pressedColor;
      sprite = &m_sprites.pressedSprite;
      break;
    case SelectionState::Disabled:
      tint = m_colors.disabledColor;
      sprite = &m_sprites.disabledSprite;
      break;
  }
  const float m = m_colors.colorMultiplier;
  // The multiplier can push a channel past 1: 0.78 times 2 is 1.56 and is held at 1.
  target->SetStateTint({math::Clamp01(tint.r * m), math::Clamp01(tint.g * m), math::Clamp01(tint.b * m), math::Clamp01(tint.a * m)});
  // Every control every frame: the image type is final, so a type check stands for the cast.
  if (typeid(*target) == typeid(Image))
    static_cast<Image*>(target)->SetOverrideSprite(sprite && *sprite ? *sprite : Sprite());
}

}  // namespace engine::ui
