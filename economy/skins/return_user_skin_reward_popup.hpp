#pragma once

#include <string>

#include "engine/animation/animator.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "ui/components/plain_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "ReturnUserRewardPopup": a closed gift box to tap; once opened, 0.85 seconds later the
/// congratulations, the won skin's name and the collect button show.
class ReturnUserSkinRewardPopup : public BasePopupController {
  ENGINE_COMPONENT("ReturnUserSkinRewardPopup")
 public:
  static constexpr const char* kPopupName = "ReturnUserRewardPopup";
  static constexpr double kRevealSeconds = 0.85;

  /// Back to the closed box.
  void SetupUI();
  /// The closed box with the first reward of the rule inside.
  void SetupSkinImageWithRuleID(const std::string& ruleId);
  void OnRewardBoxTapped();
  void OnCollectButtonTapped();
  bool BoxOpened() const { return m_boxOpened; }

  template <class V>
  friend void Fields(V& v, ReturnUserSkinRewardPopup& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_SkinImage", c.m_skinImage);
    v("_HeaderText", c.m_headerText);
    v("_CongratulationsText", c.m_congratulationsText);
    v("_TapToOpenText", c.m_tapToOpenText);
    v("_RewardText", c.m_rewardText);
    v("_CollectText", c.m_collectText);
    v("_Animator", c.m_animator);
    v("_CollectButton", c.m_collectButton);
    v("_OpenButton", c.m_openButton);
  }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine Reveal();

  engine::Ref<engine::ui::Image> m_skinImage;
  engine::Ref<PlainTextComponent> m_headerText;
  engine::Ref<PlainTextComponent> m_congratulationsText;
  engine::Ref<PlainTextComponent> m_tapToOpenText;
  engine::Ref<PlainTextComponent> m_rewardText;
  engine::Ref<PlainTextComponent> m_collectText;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::ui::Button> m_collectButton;
  engine::Ref<engine::ui::Button> m_openButton;
  engine::RoutineHandle m_reveal;
  bool m_boxOpened = false;
};

}  // namespace yolkrise
