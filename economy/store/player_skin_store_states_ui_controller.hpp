#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/store/player_skin_store_state_ui_controllers.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/canvas.hpp"

namespace yolkrise {

/// Under the chosen skin, exactly one state: the use state for a skin the player may wear
/// now (unlocked, or in preview with time left), else the unlock state.
class PlayerSkinStoreStatesUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PlayerSkinStoreStatesUIController")
 public:
  /// Hides both states for a frame, then shows the one the item gets.
  engine::Routine SetSeletedItem(PlayerSkinStoreItemHandle item);
  void HandleWatchRVFailed();
  engine::ui::Canvas* Canvas() const { return m_canvas.Get(); }

  template <class V>
  friend void Fields(V& v, PlayerSkinStoreStatesUIController& c) {
    v("_Canvas", c.m_canvas);
    v("_UseState", c.m_useState);
    v("_UnlockState", c.m_unlockState);
  }

 private:
  engine::Ref<engine::ui::Canvas> m_canvas;
  engine::Ref<PlayerSkinStoreStateUIController> m_useState;
  engine::Ref<PlayerSkinStoreStateUIController> m_unlockState;
};

}  // namespace yolkrise
