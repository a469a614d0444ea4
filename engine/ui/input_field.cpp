/*
 * Turns the frame's SDL events into edits of one string while the field has focus. Typing,
 * Backspace and a new limit all go through `SetText`, which cleans, cuts, shows and reports the
 * text. `Focus` and `EndEdit` switch SDL text input on and off in pairs, guarded by `m_focused`.
 */
#include "engine/ui/input_field.hpp"

#include <utility>

#include <SDL2/SDL.h>

#include "engine/input/input.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void InputField::SetCharacterLimit(int limit) {
  m_characterLimit = limit < 0 ? 0 : limit;
  // Runs the present text through the new limit, so a shorter one cuts it and raises the signal.
  SetText(m_text);
}

void InputField::SetText(std::string_view text) {
  std::string clean = text::SanitisedUtf8(text);
  if (m_characterLimit > 0) clean = std::string(text::FirstCodePoints(clean, static_cast<std::size_t>(m_characterLimit)));
  // With limit 3, typing "d" after "abc" gives "abc" again, so nothing is raised.
  if (clean == m_text) return;
  m_text = std::move(clean);
  Show();
  m_onValueChanged.Invoke(m_text);
}

void InputField::SetTextComponent(ui::Text* text) {
  m_textComponent = Ref<ui::Text>(text);
  Show();
}

void InputField::Show() const {
  if (ui::Text* text = m_textComponent.Get()) {
    text->SetRichText(false);  // what the player types is never markup
    text->SetText(m_text);
  }
}

void InputField::Focus() {
  if (m_focused || !IsInteractable()) return;
  m_focused = true;
  m_focusedThisFrame = true;
  SDL_StartTextInput();
}

void InputField::EndEdit() {
  if (!m_focused) return;
  // Cleared before the signal, so a listener calling `EndEdit` again returns at once.
  m_focused = false;
  SDL_StopTextInput();
  m_onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(const PointerEventData&) { Focus(); }

void InputField::OnDisable() { EndEdit(); }

void InputField::Type(std::string_view typed) { SetText(m_text + std::string(typed)); }

void InputField::Update() {
  // Read and cleared even without focus, so the flag never outlives one update.
  const bool justFocused = std::exchange(m_focusedThisFrame, false);
  if (!m_focused) return;
  if (auto* pump = GetGameObject().GetWorld().GetSystem<EventPump>()) {
    for (const SDL_Event& event : pump->Events()) {
      if (!m_focused) break;
      if (event.type == SDL_TEXTINPUT) {
        Type(event.text.text);
      } else if (event.type == SDL_KEYDOWN) {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_BACKSPACE) {
          // Works on a copy: `SetText` compares with `m_text` and would see no change if that were
          // shortened in place.
          std::string shorter = m_text;
          text::PopCodePoint(shorter);
          SetText(shorter);
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
          EndEdit();
        }
      }
    }
  }
  // The press that gave focus must not end the edit in the same update.
  if (justFocused || !m_focused) return;
  // A press anywhere else ends the edit.
  const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
  for (const Touch& touch : Input::Touches())
    if (touch.phase == TouchPhase::Began && (!rect || !rect->ScreenRect().Contains(touch.position))) EndEdit();
}

}  // namespace engine::ui
