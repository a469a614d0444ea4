#pragma once

#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/store/player_skin_store_item_ui_controller.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/progress_slider.hpp"

namespace yolkrise {

/// One of the two states under the store's chosen skin.
class PlayerSkinStoreStateUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PlayerSkinStoreStateUIController")
 public:
  virtual void OnItemSelected(const IPlayerSkinStoreItem& /*item*/) {}
  virtual void OnWatchRVFailed() {}
  void SetActive(bool shown) { GetGameObject().SetActive(shown); }
};

/// For a skin the player may wear now: the use button, hidden for the worn skin.
class UsePlayerSkinStoreStateUIController final : public PlayerSkinStoreStateUIController {
  ENGINE_COMPONENT("UsePlayerSkinStoreStateUIController")
 public:
  void OnItemSelected(const IPlayerSkinStoreItem& item) override;

  template <class V>
  friend void Fields(V& v, UsePlayerSkinStoreStateUIController& c) {
    v("_UseButton", c.m_useButton);
  }

 private:
  engine::Ref<engine::ui::Button> m_useButton;
};

/// For a locked skin: what unlocks it, the progress toward its rule, buying it with coins,
/// and a rewarded video, whose button is interactable only while a video is loaded.
class UnlockPlayerSkinStoreStateUIController final : public PlayerSkinStoreStateUIController {
  ENGINE_COMPONENT("UnlockPlayerSkinStoreStateUIController")
 public:
  void OnItemSelected(const IPlayerSkinStoreItem& item) override;
  void OnWatchRVFailed() override { RefreshWatchAdButton(); }

  template <class V>
  friend void Fields(V& v, UnlockPlayerSkinStoreStateUIController& c) {
    v("_UnlockConditionText", c.m_unlockConditionText);
    v("_ProgressSlider", c.m_progressSlider);
    v("_BuyButton", c.m_buyButton);
    v("_PriceText", c.m_priceText);
    v("_BuyTextTerm", c.m_buyTextTerm);
    v("_WatchAdButton", c.m_watchAdButton);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using AdLoadedObserver = vantrel::observing::Observer<vantrel::ads::RewardedAdLoadedMessage>;
  void HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message);
  void RefreshWatchAdButton();

  engine::Ref<BaseTextComponent> m_unlockConditionText;
  engine::Ref<ProgressSlider> m_progressSlider;
  engine::Ref<engine::ui::Button> m_buyButton;
  engine::Ref<BaseTextComponent> m_priceText;
  std::string m_buyTextTerm = "skinstore.buy";
  engine::Ref<engine::ui::Button> m_watchAdButton;
};

}  // namespace yolkrise
