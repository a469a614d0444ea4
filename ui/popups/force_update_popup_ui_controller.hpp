#pragma once

#include <cstddef>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace yolkrise {

/// The forced-update popup ("ForceUpdate"): shows the configured message and sends the player
/// to the game's page on the store's website. It has no way out but the update. The message
/// comes from configuration the backend may replace, so it is shown as plain text: markup in
/// it is drawn as written, never read; without one the popup says why in its own words.
class ForceUpdatePopupUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ForceUpdatePopupUIController")
 public:
  static constexpr const char* kPopupName = "ForceUpdate";
  static constexpr const char* kFallbackMessageKey = "popup.force_update.message";
  /// About as many letters as the message box holds on a line at its size.
  static constexpr std::size_t kLineLength = 40;

  /// Shows the popup through the popup service; the one shown, or none without its template.
  static ForceUpdatePopupUIController* Show();
  void OnOkayButtonPressed();

  template <class V>
  friend void Fields(V& v, ForceUpdatePopupUIController& c) {
    v("_PopupMessage", c.m_popupMessage);
    v("_OkayButton", c.m_okayButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::ui::Text> m_popupMessage;
  engine::Ref<engine::ui::Button> m_okayButton;
};

}  // namespace yolkrise
