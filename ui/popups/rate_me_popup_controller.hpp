#pragma once

#include <functional>

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The game's own "RateMe" popup: a rate button and a no and a close button, in one of two
/// layouts (the heart message, or the hearts icon with the message moved up) chosen by the
/// `RateMePopupHearts` switch each time it shows. It keeps the first handlers it is given.
class RateMePopupController : public BasePopupController {
  ENGINE_COMPONENT("RateMePopupController")
 public:
  static constexpr const char* kPopupName = "RateMe";
  /// Where the message sits in the layout without the heart message.
  static constexpr float kHeartlessMessageY = 153.0f;

  /// Stores the action only while none is stored.
  void SetHandleDidDismissEventDelegateIfNeeded(std::function<void()> action);
  void SetHandleDidRateEventDelegateIfNeeded(std::function<void()> action);

  void OnYesButtonPressed();
  void OnNoButtonPressed();
  void OnCloseButtonPressed();

  template <class V>
  friend void Fields(V& v, RateMePopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_HeartMessage", c.m_heartMessage);
    v("_HeartsIcon", c.m_heartsIcon);
    v("_PopupMessageObject", c.m_popupMessageObject);
    v("_YesButtonText", c.m_yesButtonText);
    v("_YesButton", c.m_yesButton);
    v("_NoButton", c.m_noButton);
    v("_CloseButton", c.m_closeButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Run(const std::function<void()>& action);

  engine::Ref<engine::GameObject> m_heartMessage;
  engine::Ref<engine::GameObject> m_heartsIcon;
  engine::Ref<engine::GameObject> m_popupMessageObject;
  engine::Ref<RichTextComponent> m_yesButtonText;
  engine::Ref<engine::ui::Button> m_yesButton;
  engine::Ref<engine::ui::Button> m_noButton;
  engine::Ref<engine::ui::Button> m_closeButton;
  std::function<void()> m_handleDismissEvent;
  std::function<void()> m_handleDidRateEvent;
};

}  // namespace yolkrise
