#pragma once

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "economy/store/player_skin_store_item_ui_controller.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/object_image.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// The store's chosen skin, large: its picture, its localised name, its story progress once
/// unlocked, and the countdown of a timed preview. Its three events tell the store screen
/// that the use, buy or watch-video control was pressed for the skin shown.
///
/// The picture is the skin object itself, animated, when animated store items are on;
/// otherwise, or while the object cannot be made, the skin's still icon.
class PlayerSkinStoreSelectedItemUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PlayerSkinStoreSelectedItemUIController")
 public:
  using UseButtonPressedHandler = vantrel::runtime::Event<const PlayerSkinStoreItemHandle&>;
  using BuyButtonPressedHandler = vantrel::runtime::Event<const PlayerSkinStoreItemHandle&>;
  using WatchRVButtonPressedHandler = vantrel::runtime::Event<const PlayerSkinStoreItemHandle&>;

  /// Shows the item; the item shown already only stops and hides the countdown.
  engine::Routine SetSelectedItem(PlayerSkinStoreItemHandle item);
  void HandleUseButtonClick() { UseButtonPressed.Raise(m_selectedItem); }
  void HandleBuyButtonClick() { BuyButtonPressed.Raise(m_selectedItem); }
  void HandleWatchRVButtonPressed() { WatchRVButtonPressed.Raise(m_selectedItem); }

  engine::ui::Canvas* Canvas() const { return m_canvas.Get(); }
  const PlayerSkinStoreItemHandle& SelectedItem() const { return m_selectedItem; }

  UseButtonPressedHandler UseButtonPressed;
  BuyButtonPressedHandler BuyButtonPressed;
  WatchRVButtonPressedHandler WatchRVButtonPressed;

  template <class V>
  friend void Fields(V& v, PlayerSkinStoreSelectedItemUIController& c) {
    v("_Canvas", c.m_canvas);
    v("_StaticPlayerSkinPreview", c.m_staticPreview);
    v("_PlayerSkinDisplay", c.m_skinDisplay);
    v("_PlayerSkinImage", c.m_skinImage);
    v("_PlayerSkinNameText", c.m_nameText);
    v("_StoryProgressIcon", c.m_storyProgressIcon);
    v("_StoryProgressText", c.m_storyProgressText);
    v("_SkinTimer", c.m_skinTimer);
    v("_TimerText", c.m_timerText);
    v("_UseButton", c.m_useButton);
    v("_BuyButton", c.m_buyButton);
    v("_WatchRVButton", c.m_watchRVButton);
  }

 protected:
  void Awake() override;

 private:
  engine::Routine ShowSkin(std::string key);
  void RefreshStoryProgress();
  void StartCountdown();

  engine::Ref<engine::ui::Canvas> m_canvas;
  engine::Ref<SkinPreviewImageComponent> m_staticPreview;
  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> m_skinDisplay;
  engine::Ref<engine::ui::ObjectImage> m_skinImage;
  engine::Ref<BaseTextComponent> m_nameText;
  engine::Ref<engine::ui::Image> m_storyProgressIcon;
  engine::Ref<BaseTextComponent> m_storyProgressText;
  engine::Ref<engine::GameObject> m_skinTimer;
  engine::Ref<BaseTextComponent> m_timerText;
  // The controls whose clicks are the three entries above.
  engine::Ref<engine::ui::Button> m_useButton;
  engine::Ref<engine::ui::Button> m_buyButton;
  engine::Ref<engine::ui::Button> m_watchRVButton;

  PlayerSkinStoreItemHandle m_selectedItem;
  engine::RoutineHandle m_timerRoutine;
};

}  // namespace yolkrise
