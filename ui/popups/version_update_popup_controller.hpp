#pragma once

#include <string>

#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "VersionUpdate" popup: its update button opens the game's store page. It does not
/// close the popup; its close control and the back button do.
class VersionUpdatePopupController : public BasePopupController {
  ENGINE_COMPONENT("VersionUpdatePopupController")
 public:
  /// The store link of the game's own application id.
  static std::string StoreLink();
  void OnUpdateButtonPressed();

  template <class V>
  friend void Fields(V& v, VersionUpdatePopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_UpdateButton", c.m_updateButton);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::ui::Button> m_updateButton;
};

}  // namespace yolkrise
