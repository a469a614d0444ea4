#pragma once

#include <array>
#include <string>

#include "engine/statics/static_reset.hpp"
#include "ui/screens/main_control.hpp"
#include "core/facades/slot_machine_utility.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "economy/timed/slot_row_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "SlotMachine" popup: three rows of reward icons that roll and stop on the reward each
/// spin pays, the prize on offer (the skin, or a coin), a spin button that follows the
/// machine's state, and a close button hidden from a spin until the machine is spent.
class SlotMachinePopupController : public BasePopupController, public ISlotMachinePopup, public IMainControlScreen {
  ENGINE_COMPONENT("SlotMachinePopupController")
 public:
  static constexpr const char* kPopupName = "SlotMachine";
  static constexpr const char* kReadyKey = "slotmachine.ready";
  static constexpr const char* kWatchAdKey = "slotmachine.watch_ad";
  static constexpr const char* kDisabledKey = "slotmachine.disabled";
  static constexpr double kRowStartDelaySeconds = 0.3;
  static constexpr double kButtonsReturnSeconds = 1.1;

  /// Shared by every popup: from the start of a spin until its buttons return.
  static bool IsSpinning() { return s_isSpinning; }
  static void ResetSpinning() { s_isSpinning = false; }

  /// The skin's icon as the prize, or the coin without a skin.
  void SetPrizeSkinPreview(const std::string* skinKey);
  void SetupSpinButtonWithState() override;
  void OnSpinButtonPressed();
  void OnSpinButtonDown();
  void OnSpinButtonUp();
  void OnCloseButtonPressed();
  /// Spin while a roll is ready; once spent (or waiting for a video) the way on is closing.
  engine::GameObject* MainControl() const override;
  /// The device's back key closes the machine only while its close button is offered.
  void OnBackButtonPressed();

  const SlotMachineReward* PendingReward() const { return m_pendingReward; }
  const std::array<SlotRowController*, 3>& SlotRows() const { return m_slotRows; }

  template <class V>
  friend void Fields(V& v, SlotMachinePopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_PrizeSkinPreviewImage", c.m_prizeSkinPreviewImage);
    v("_SlotRowLeft", c.m_slotRowLeft);
    v("_SlotRowMiddle", c.m_slotRowMiddle);
    v("_SlotRowRight", c.m_slotRowRight);
    v("_SpinButton", c.m_spinButton);
    v("_CloseButton", c.m_closeButton);
    v("_SpinButtonImage", c.m_spinButtonImage);
    v("_SpinAvailableSprite", c.m_spinAvailableSprite);
    v("_SpinAvailablePressedSprite", c.m_spinAvailablePressedSprite);
    v("_SpinDisabledSprite", c.m_spinDisabledSprite);
    v("_SpinDisabledPressedSprite", c.m_spinDisabledPressedSprite);
    v("_SpinButtonText", c.m_spinButtonText);
    v("_SpinButtonAnimator", c.m_spinButtonAnimator);
    v("_CoinIcon", c.m_coinIcon);
    v("_SpinButtonTextRectTransform", c.m_spinButtonTextRectTransform);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BorrowCoinsText();
  void BuildRows();
  void HandleSlotMachineStoppedRolling();
  void HandleSlotRowCleared();
  void SetupSpinButtonLook();
  void SetupSpinButtonText();
  void SetIdleAnimation(bool on);
  void SetButtonsOn(bool on);
  void ShowCloseButton(bool shown);
  void Spin();
  engine::Routine StartRows();
  engine::Routine ReturnButtons();
  engine::Routine ListenToBackButtonAgain();

  static inline bool s_isSpinning = false;

  SlotMachineReward* m_pendingReward = nullptr;
  engine::Ref<SkinPreviewImageComponent> m_prizeSkinPreviewImage;
  engine::Ref<SlotRowController> m_slotRowLeft;
  engine::Ref<SlotRowController> m_slotRowMiddle;
  engine::Ref<SlotRowController> m_slotRowRight;
  engine::Ref<engine::ui::Button> m_spinButton;
  engine::Ref<engine::ui::Button> m_closeButton;
  engine::Ref<engine::ui::Image> m_spinButtonImage;
  engine::Sprite m_spinAvailableSprite;
  engine::Sprite m_spinAvailablePressedSprite;
  engine::Sprite m_spinDisabledSprite;
  engine::Sprite m_spinDisabledPressedSprite;
  engine::Ref<RichTextComponent> m_spinButtonText;
  engine::Ref<engine::Animator> m_spinButtonAnimator;
  engine::Ref<engine::GameObject> m_coinIcon;
  engine::Ref<engine::ui::RectTransform> m_spinButtonTextRectTransform;
  engine::Ref<engine::GameObject> m_coinsText;
  std::array<SlotRowController*, 3> m_slotRows{};
  bool m_didSubscribeToLastRow = false;
  engine::RoutineHandle m_rows;
  engine::RoutineHandle m_buttonsReturn;
  engine::RoutineHandle m_backRearm;
  // A spin left running by a test does not hold up the next one.
  static inline engine::StaticReset s_reset{&ResetSpinning};
};

}  // namespace yolkrise
