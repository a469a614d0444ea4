#pragma once

#include <string>

#include "engine/object/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/object/signal.hpp"

namespace engine::ui {

/// A line of text the player types: a click focuses it (SDL text input starts, the phone's
/// keyboard opens), typed UTF-8 is added up to the character limit in code points (0: no
/// limit; broken sequences and control characters are dropped), Backspace removes the last
/// code point, Return or a press elsewhere ends the edit. Its text shows without markup.
class InputField final : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT("InputField")
 public:
  const std::string& GetText() const { return m_text; }
  /// Sets the text (cut to the limit) and raises `OnValueChanged` when it changes.
  void SetText(std::string_view text);
  int CharacterLimit() const { return m_characterLimit; }
  void SetCharacterLimit(int limit);
  bool IsFocused() const { return m_focused; }
  void Focus();
  /// Ends the edit: raises `OnEndEdit` with the text.
  void EndEdit();
  ui::Text* TextComponent() const { return m_textComponent.Get(); }
  void SetTextComponent(ui::Text* text);
  Signal<const std::string&>& OnValueChanged() { return m_onValueChanged; }
  Signal<const std::string&>& OnEndEdit() { return m_onEndEdit; }

  void OnPointerClick(const PointerEventData& data) override;

  template <class V>
  friend void Fields(V& v, InputField& f) {
    SelectableFields(v, f);
    v("Text", f.m_text);
    v("CharacterLimit", f.m_characterLimit);
    v("TextComponent", f.m_textComponent);
  }

 protected:
  void Start() override { Show(); }
  void Update() override;
  void OnDisable() override;

 private:
  void Type(std::string_view typed);
  void Show() const;

  std::string m_text;
  int m_characterLimit = 0;
  bool m_focused = false;
  bool m_focusedThisFrame = false;
  Ref<ui::Text> m_textComponent;
  Signal<const std::string&> m_onValueChanged;
  Signal<const std::string&> m_onEndEdit;
};

}  // namespace engine::ui
