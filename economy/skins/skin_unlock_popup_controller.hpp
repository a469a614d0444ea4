#pragma once

#include <string>

#include "core/runtime/event.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "ui/components/plain_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "SkinUnlock" popup: a newly won skin's icon and name, the requirement it met and its
/// progress, an OK button, a use button that opens the skin store on it and a close button.
class SkinUnlockPopupController : public BasePopupController {
  ENGINE_COMPONENT("SkinUnlockPopupController")
 public:
  static constexpr const char* kPopupName = "SkinUnlock";

  const std::string& SkinID() const { return m_skinId; }
  void SetSkinID(std::string skinKey) { m_skinId = std::move(skinKey); }
  bool IsRoomComplete() const { return m_isRoomComplete; }
  /// The icon, the name and the requirement line; the popup must not be shown yet.
  void SetSkinDetails();

  vantrel::runtime::Event<>& OkButtonPressed() { return m_okPressed; }
  vantrel::runtime::Event<>& CloseButtonPressed() { return m_closePressed; }

  void OnOkButtonPressed();
  void OnUseButonPressed();
  void OnCloseButtonPressed();

  template <class V>
  friend void Fields(V& v, SkinUnlockPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_SkinNameText", c.m_skinNameText);
    v("_RequirementText", c.m_requirementText);
    v("_ProgressText", c.m_progressText);
    v("_UseButtonText", c.m_useButtonText);
    v("_ProgressBar", c.m_progressBar);
    v("_SkinPreviewImage", c.m_skinPreviewImage);
    v("_OkButton", c.m_okButton);
    v("_UseButton", c.m_useButton);
    v("_CloseButton", c.m_closeButton);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowRoomComplete();
  void HideCreatedPopup();
  void SetupTexts();

  engine::Ref<PlainTextComponent> m_skinNameText;
  engine::Ref<PlainTextComponent> m_requirementText;
  engine::Ref<PlainTextComponent> m_progressText;
  engine::Ref<PlainTextComponent> m_useButtonText;
  engine::Ref<engine::GameObject> m_progressBar;
  engine::Ref<SkinPreviewImageComponent> m_skinPreviewImage;
  engine::Ref<engine::ui::Button> m_okButton;
  engine::Ref<engine::ui::Button> m_useButton;
  engine::Ref<engine::ui::Button> m_closeButton;
  vantrel::runtime::Event<> m_okPressed;
  vantrel::runtime::Event<> m_closePressed;
  std::string m_skinId;
  bool m_isRoomComplete = false;
};

}  // namespace yolkrise
