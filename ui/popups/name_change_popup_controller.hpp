#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/runtime/event.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "NameChange" popup: a name field filtered as the player types (control characters and
/// symbols such as emoji are dropped, letters of every script stay), a confirm and a cancel
/// button. Names are at most 15 characters (code points, not bytes). A name holding a
/// forbidden word, or none, becomes "Player": when editing ends, and again on confirming,
/// since a name is shown to other players on the leaderboards.
class NameChangePopupController : public BasePopupController {
  ENGINE_COMPONENT("NameChangePopupController")
 public:
  static constexpr const char* kPopupName = "NameChange";
  static constexpr std::size_t kMaxNameLength = 15;
  static constexpr std::string_view kDefaultName = "Player";

  using ConfirmEvent = vantrel::runtime::Event<const std::string&>;
  using CloseEvent = vantrel::runtime::Event<>;

  ConfirmEvent& ConfirmButtonPressed() { return m_confirmButtonPressed; }
  CloseEvent& CloseButtonPressed() { return m_closeButtonPressed; }

  /// The field's text; setting writes the field only when the text differs.
  std::string NameText() const;
  void SetNameText(std::string_view text);

  void OnInputFieldTapped();
  void OnInputSelected(const std::string& text);
  void OnValueChanged(const std::string& text);
  void CheckForForbiddenWord(const std::string& text);
  void OnConfirmButtonPressed();
  void OnCancelButtonPressed();

  template <class V>
  friend void Fields(V& v, NameChangePopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_NameInputField", c.m_nameInputField);
    v("_ConfirmButton", c.m_confirmButton);
    v("_CancelButton", c.m_cancelButton);
  }

 protected:
  void Awake() override;

 private:
  /// Whether the name must be replaced by "Player".
  static bool IsUnacceptable(std::string_view name);

  engine::Ref<engine::ui::InputField> m_nameInputField;
  engine::Ref<engine::ui::Button> m_confirmButton;
  engine::Ref<engine::ui::Button> m_cancelButton;
  ConfirmEvent m_confirmButtonPressed;
  CloseEvent m_closeButtonPressed;
};

}  // namespace yolkrise
