#pragma once

#include <array>

#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "LiveEventReminder" popup: before an event starts, its name, the days left and its
/// buddies, with a "remind me" that stores the event as the one to remind of.
class LiveEventReminderPopupController final : public BasePopupController {
  ENGINE_COMPONENT("LiveEventReminderPopupController")
 public:
  static constexpr const char* kPopupName = "LiveEventReminder";
  static constexpr const char* kDaysLeftKey = "zorevezurizezuz.reminder_text";

  void OnRemindButtonPressed();
  void OnCloseButtonPressed();
  /// The buddies shown (at most three; the event may have fewer).
  int ShownSkinCount() const { return m_shownSkins; }

  template <class V>
  friend void Fields(V& v, LiveEventReminderPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("BGImage", c.m_background);
    v("HeaderText", c.m_header);
    v("DurationText", c.m_duration);
    v("PopupBackgroundImage", c.m_popupBackground);
    v("FirstSkinPreview", c.m_previews[0]);
    v("SecondSkinPreview", c.m_previews[1]);
    v("ThirdSkinPreview", c.m_previews[2]);
    v("RemindButton", c.m_remind);
    v("CloseButton", c.m_close);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::ui::Image> m_background;
  engine::Ref<RichTextComponent> m_header;
  engine::Ref<RichTextComponent> m_duration;
  engine::Ref<engine::ui::Image> m_popupBackground;
  std::array<engine::Ref<SkinPreviewImageComponent>, 3> m_previews;
  engine::Ref<engine::ui::Button> m_remind;
  engine::Ref<engine::ui::Button> m_close;
  int m_shownSkins = 0;
};

}  // namespace yolkrise
