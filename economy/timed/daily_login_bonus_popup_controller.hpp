#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "DailyLoginBonus" popup: reward boxes to tap, then the amount with its sunburst, big
/// coin and collect button. It holds no rules: its buttons call the handlers the daily login
/// bonus service gave it.
///
/// Every showing starts from the closed boxes, so a popup kept after hiding and shown again
/// offers live boxes, not the spent ones of its last showing.
class DailyLoginBonusPopupController : public BasePopupController {
  ENGINE_COMPONENT("DailyLoginBonusPopupController")
 public:
  using Handler = std::function<void()>;
  static constexpr const char* kOpenRewardTrigger = "OpenReward";

  void HandleRewardButtonPressed();
  void HandleCollectButtonPressed();
  void HandleCloseButtonPressed();

  /// Each sets its handler only while none is set: a popup shown again keeps its first one.
  void SetHandleDidOpenRewardEventDelegateIfNeeded(Handler handler);
  void SetHandleDidCollectEventDelegateIfNeeded(Handler handler);
  void SetHandleDidDismissEventDelegateIfNeeded(Handler handler);

  /// Spends the boxes, shows the amount and the collect elements, and after the transition
  /// delay plays the opening.
  void DisplayRewardAmount(std::int32_t amount);

  const std::vector<engine::Ref<engine::ui::Button>>& RewardButtons() const { return m_rewardButtons; }
  engine::GameObject* CollectButton() const { return m_collectButton.Get(); }

  template <class V>
  friend void Fields(V& v, DailyLoginBonusPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_Animator", c.m_animator);
    v("_TransitionDelay", c.m_transitionDelay);
    v("_RewardButtons", c.m_rewardButtons);
    v("HeaderCollectReward", c.m_headerCollectReward);
    v("Sunburst", c.m_sunburst);
    v("BigCoin", c.m_bigCoin);
    v("RewardAmount", c.m_rewardAmount);
    v("CollectButton", c.m_collectButton);
    v("CloseButton", c.m_closeButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowCollectElements(bool shown);
  engine::Routine OpenAfterTransitionDelay();

  engine::Ref<engine::Animator> m_animator;
  float m_transitionDelay = 0.75f;
  std::vector<engine::Ref<engine::ui::Button>> m_rewardButtons;
  int m_openRewardTriggerHash = 0;
  engine::Ref<engine::GameObject> m_headerCollectReward;
  engine::Ref<engine::GameObject> m_sunburst;
  engine::Ref<engine::GameObject> m_bigCoin;
  engine::Ref<RichTextComponent> m_rewardAmount;
  engine::Ref<engine::GameObject> m_collectButton;
  engine::Ref<engine::ui::Button> m_closeButton;
  Handler m_handleDidOpenRewardEvent;
  Handler m_handleDidCollectEvent;
  Handler m_handleDismissEvent;
  engine::RoutineHandle m_opening;
};

}  // namespace yolkrise
