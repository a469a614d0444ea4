/*
 * Declares a popup whose texts, previews and reward skin come from bound fields, while its wording
 * comes from the localisation keys fixed here. The OK button only closes it.
 */
#pragma once

#include <string>

#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/ref.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "PreRegistrationReward" popup: thanks the player, names the reward and shows it: the
/// rewarded bird in the first preview and its egg in the second.
class PreRegistrationRewardPopupController : public BasePopupController {
  ENGINE_COMPONENT("PreRegistrationRewardPopupController")
 public:
  static constexpr const char* kHeaderKey = "preregistrationreward.header";
  static constexpr const char* kMessageKey = "preregistrationreward.popupmessage_gp";
  static constexpr const char* kRewardKey = "preregistrationreward.reward";
  static constexpr const char* kOkKey = "preregistrationreward.ok";

  // Reached by its name from outside, through the entry made in `RegisterComponents`. It grants
  // nothing: the skins were given before the popup was asked for.
  void OnOkButtonPressed() { HidePopup(); }

  template <class V>
  friend void Fields(V& v, PreRegistrationRewardPopupController& c) {
    // Binds the base popup's own fields; without this call the visitor would not see them.
    Fields(v, static_cast<BasePopupController&>(c));
    // The visitor knows a field by its quoted name, so a member can be renamed freely, but a
    // changed string no longer matches data stored under the old one.
    v("_PopupHeaderText", c.m_header);
    v("_PopupMessageText", c.m_message);
    v("_SkinsText", c.m_skins);
    v("_OkButtonText", c.m_ok);
    v("_FirstSkinPreviewImage", c.m_firstPreview);
    v("_SecondSkinPreviewImage", c.m_secondPreview);
    v("_RewardSkinKey", c.m_rewardSkinKey);
  }

 protected:
  void Start() override;

 private:
  engine::Ref<BaseTextComponent> m_header;
  engine::Ref<BaseTextComponent> m_message;
  engine::Ref<BaseTextComponent> m_skins;
  engine::Ref<BaseTextComponent> m_ok;
  engine::Ref<SkinPreviewImageComponent> m_firstPreview;
  engine::Ref<SkinPreviewImageComponent> m_secondPreview;
  // One key picks both the bird and the egg, so the two previews cannot show different skins.
  std::string m_rewardSkinKey;
};

}  // namespace yolkrise
