/*
 * Passes label texts and the interactable state on to the wrapped button and its label, doing
 * nothing for whichever is absent.
 */
#include "ui/components/button_component.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

engine::ui::Button* ButtonComponent::Button() const {
  if (auto* button = m_button.Get()) return button;
  return GetComponent<engine::ui::Button>();
}

void ButtonComponent::SetLocalisedTextFormat(const std::string& key, engine::text::FormatArgs arguments) {
  if (BaseTextComponent* label = m_label.Get()) label->SetLocalisedTextFormat(key, std::move(arguments));
}

void ButtonComponent::OnInteractableChanged(bool interactable) {
  // This override replaces the base version, so it must switch the pointer rays itself before
  // telling the engine button.
  SetRaycastTarget(interactable);
  if (auto* button = Button()) button->SetInteractable(interactable);
}

}  // namespace yolkrise
