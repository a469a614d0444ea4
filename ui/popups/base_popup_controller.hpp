#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/popup.hpp"

namespace yolkrise {

/// The base of the game's popup controllers. It follows its popup's visibility: fully shown,
/// the screen behind fades out; back at 0 after the popup hid itself (its close control, the
/// back button), the popup leaves the shown names exactly as if it had been hidden by name.
/// An empty `_PopupName` switches this off.
class BasePopupController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BasePopupController")
 public:
  const std::string& PopupName() const { return m_popupName; }
  engine::ui::Popup* Popup() const { return m_popup.Get(); }

  void OnVisibilityChanged(float visibility);
  /// Hides this popup by its name, animated (close buttons and the back button).
  void HidePopup();

  template <class V>
  friend void Fields(V& v, BasePopupController& c) {
    v("_PopupName", c.m_popupName);
    v("_Popup", c.m_popup);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string m_popupName;
  engine::Ref<engine::ui::Popup> m_popup;
  int m_visibilityListener = 0;
};

}  // namespace yolkrise
