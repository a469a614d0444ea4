#pragma once

#include <string>
#include <vector>

#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// One language of the language popup: its code, its button and the image marking it current.
struct LanguageButtonObject {
  std::string LanguageCode;
  engine::Ref<engine::ui::Image> BackgroundImage;
  engine::Ref<engine::ui::Button> Button;

  template <class V>
  friend void Fields(V& v, LanguageButtonObject& b) {
    v("LanguageCode", b.LanguageCode);
    v("BackgroundImage", b.BackgroundImage);
    v("Button", b.Button);
  }
};

/// The "ChangeLanguage" popup: a button per language, the current one marked. Picking one
/// (even the current one) switches the localiser to it, which stores it, posts
/// `LanguageChangedMessage` and closes the popup. A code the localiser has no table for is
/// refused by the localiser; the message is posted all the same.
class ChangeLanguagePopupController : public BasePopupController {
  ENGINE_COMPONENT("ChangeLanguagePopupController")
 public:
  static constexpr const char* kPopupName = "ChangeLanguage";

  void OnLanguageButtonPressed(const std::string& code);
  void OnCloseButtonPressed();
  /// Marks the first button whose code equals the current language, ignoring letter case.
  void HighlightCurrentLanguage();
  const std::vector<LanguageButtonObject>& LanguageButtons() const { return m_languageButtons; }

  template <class V>
  friend void Fields(V& v, ChangeLanguagePopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("LanguageButtons", c.m_languageButtons);
    v("_CloseButton", c.m_closeButton);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<LanguageButtonObject> m_languageButtons;
  engine::Ref<engine::ui::Button> m_closeButton;
};

}  // namespace yolkrise
