#pragma once

#include <vector>

#include "economy/store/player_skin_store_list_ui_controller.hpp"
#include "economy/store/player_skin_store_selected_item_ui_controller.hpp"
#include "economy/store/player_skin_store_states_ui_controller.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/native_dialog.hpp"
#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise {

/// The skin store screen: the grid of skins, the chosen skin large and, under it, the use
/// state or the unlock state with buying and a rewarded video. It opens with the skin named
/// by an unlock popup's use button, else the worn one, chosen; one selection runs at a time
/// and holds the device back control off meanwhile. A use, a purchase or a watched video
/// equips the skin and closes the screen; back closes it otherwise.
///
/// Leaving the screen mid-selection stops the selection, so the screen frees the selection
/// flag and the back control then; an advert's answer that arrives after the screen has gone
/// still grants its skin and touches nothing else.
class PlayerSkinStoreUIController : public BaseUIController {
  ENGINE_COMPONENT("PlayerSkinStoreUIController")
 public:
  static constexpr const char* kSortingLayer = "UI";
  static constexpr const char* kPlacement = "skin_store";

  /// A house item becomes the house in use; any other item is put on the bird.
  void UseStoreItem(const IPlayerSkinStoreItem& item);
  void HandleUseButtonPressed(const PlayerSkinStoreItemHandle& item);
  /// Closes the screen, only while the device back control is enabled.
  void HandleBackButtonPressed();
  engine::Routine SetSelectedItemAsync(PlayerSkinStoreItemHandle item);
  const std::vector<PlayerSkinStoreItemHandle>& StoreItems();

  bool IsSelectionIdle() const { return m_isSelectionIdle; }
  /// The not-enough-coins dialog as the last set-up made it.
  const engine::NativeDialog::Dialog& NotEnoughCoinsPopup() const { return m_notEnoughCoinsPopup; }

  template <class V>
  friend void Fields(V& v, PlayerSkinStoreUIController& c) {
    Fields(v, static_cast<BaseUIController&>(c));
    v("_RenderCamera", c.m_renderCamera);
    v("_SelectedController", c.m_selectedController);
    v("_StatesController", c.m_statesController);
    v("_ListController", c.m_listController);
    v("_SortingOrder", c.m_sortingOrder);
    v("_CloseButton", c.m_closeButton);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine FirstFrame();
  engine::Routine SetUp();
  void SetUpCanvases();
  void HandleBuyButtonPressed(const PlayerSkinStoreItemHandle& item);
  void HandleWatchRVButtonPressed(const PlayerSkinStoreItemHandle& item);
  void HandleItemSelected(PlayerSkinStoreItemUIController& item);
  PlayerSkinStoreItemHandle FindItemWithSkinKey(const std::string& skinKey);
  engine::Camera* RenderCamera();
  /// The back control off while a selection runs, on again after.
  void HoldBackControl(bool hold);

  engine::Ref<engine::Camera> m_renderCamera;
  engine::Ref<PlayerSkinStoreSelectedItemUIController> m_selectedController;
  engine::Ref<PlayerSkinStoreStatesUIController> m_statesController;
  engine::Ref<PlayerSkinStoreListUIController> m_listController;
  int m_sortingOrder = 10;
  engine::Ref<engine::ui::Button> m_closeButton;

  engine::NativeDialog::Dialog m_notEnoughCoinsPopup;
  std::vector<PlayerSkinStoreItemHandle> m_storeItems;
  bool m_didTakeStoreItems = false;
  bool m_isSelectionIdle = true;
  bool m_didStart = false;
  bool m_holdsBackControl = false;
};

}  // namespace yolkrise
