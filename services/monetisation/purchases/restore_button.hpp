#pragma once

#include "core/game_events/game_event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/asset_ref.hpp"

namespace engine::ui {
class Button;
}

namespace yolkrise {

/// A restore button (the settings popup's two): while enabled, a press of the button of its
/// object asks first, in a system dialog of localised texts ("restorepopup.title",
/// "restorepopup.message", then the buttons "restorepopup.no" and "restorepopup.yes"); only
/// "yes" raises `ClickedEvent`, once, whose listener restores the purchases. Each press asks
/// anew, and a second question waits behind the first.
class RestoreButton final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("RestoreButton")
 public:
  engine::AssetRef<vantrel::runtime::GameEvent> ClickedEvent;

  void OnButtonClicked();
  void ShowRestoreConfirmation();
  void OnRestoreConfirmed();

  template <class V>
  friend void Fields(V& v, RestoreButton& b) {
    v("ClickedEvent", b.ClickedEvent);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::ui::Button> m_button;
  int m_clickListener = 0;
};

}  // namespace yolkrise
