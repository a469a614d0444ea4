#pragma once
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "economy/timed/cooldown_button.hpp"
#include "economy/timed/cooldown_component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "ui/components/base_text_component.hpp"

#include <cstdint>

#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "gameplay/screens/interior_rooms_ui_controller.hpp"

namespace vantrel::ads {
class RewardedAdLoadedMessage;
}

namespace yolkrise {

class CoinCountChangedEvent;

/// The screen over the interior: the coins, one action button that builds the next step of
/// the room being furnished or, when that cannot be done, offers coins for an advert, the
/// room's progress bar with the silhouette of the skin it wins, the info and exit buttons.
class InteriorRoomsScreen : public InteriorRoomsUIController {
  ENGINE_COMPONENT("InteriorRoomsScreen")
 public:
  static constexpr const char* kDidShowTutorialKey = "DidshowTutorialPopup";
  static constexpr const char* kTutorialPopup = "InteriorRoomsTutorial";
  static constexpr std::int32_t kDefaultRVCoins = 200;
  static constexpr float kRVCoinsCountDelay = 1.0f;
  static constexpr float kSliderSeconds = 1.0f;
  static constexpr float kSliderStep = 100.0f;

  void SetCoins(std::int32_t coins) override;
  void SetUpCoins();
  void UpdateRoomProgressSlider() override;
  void SetUpProgressBarSkinPreview();
  void RewardInteriorRVCoins() override;
  /// Counts the coins up by the amount over the duration, after a second's pause when the
  /// coins were a reward.
  void AddCoinsWithAnimation(std::int32_t amount, float seconds, bool fromReward) override;
  /// Shows current − added at once, then counts up to current over the duration less the
  /// delay. A new count replaces one still running, so an older count never ends last on
  /// a stale number.
  void AnimateCoinDisplay(std::int32_t current, std::int32_t added, float duration, float delay);
  void OnCoinsRVButtonTapped();
  void OnExitButtonTapped();
  void OnInfoButtonTapped();
  void HideGraphicUIElements() override;
  void ShowGraphicUIElements() override;
  void RefreshActionButton();

  /// The coins an advert gives: the configured amount, 200 when that is not above 0 (logged).
  static std::int32_t RVCoinsAmount();
  InteriorRoomController* CurrentRoom() const;
  bool IsCoinsRVMode() const { return m_isCoinsRVMode; }

  template <class V>
  friend void Fields(V& v, InteriorRoomsScreen& c) {
    Fields(v, static_cast<BaseUIController&>(c));
    v("_CoinsText", c.m_coinsText);
    v("_CoinsRVButtonText", c.m_actionText);
    v("_RoomProgressSliderText", c.m_sliderText);
    v("_CoinsRVButton", c.m_rvButton);
    v("_CoinsRVCooldown", c.m_rvCooldown);
    v("_ActionButton", c.m_actionButton);
    v("_InfoButton", c.m_infoButton);
    v("_ExitButton", c.m_exitButton);
    v("_RoomProgressSlider", c.m_slider);
    v("_SkinPreviewImage", c.m_skinPreview);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetUpRVMode();
  void HandleRoomsUpdated(InteriorRoomController& room);
  void HandleCoinCountChanged(const CoinCountChangedEvent& message);
  void HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message);
  void HandleCooldownInitialised();
  engine::Routine CountCoins(std::int32_t current, std::int32_t added, float duration, float delay);
  engine::Routine MoveSlider(float from, float to);

  engine::Ref<BaseTextComponent> m_coinsText;
  engine::Ref<BaseTextComponent> m_actionText;
  engine::Ref<BaseTextComponent> m_sliderText;
  engine::Ref<CooldownButton> m_rvButton;
  engine::Ref<CooldownComponent> m_rvCooldown;
  engine::Ref<engine::ui::Button> m_actionButton;
  engine::Ref<engine::ui::Button> m_infoButton;
  engine::Ref<engine::ui::Button> m_exitButton;
  engine::Ref<engine::ui::Slider> m_slider;
  engine::Ref<SkinPreviewImageComponent> m_skinPreview;
  engine::Ref<InteriorRoomController> m_currentRoom;
  bool m_isCoinsRVMode = false;
  engine::RoutineHandle m_countRoutine;
  engine::RoutineHandle m_sliderRoutine;
};

}  // namespace yolkrise
