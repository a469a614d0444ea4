#pragma once

#include <vector>

#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "LiveEventComplete" popup: congratulates the player once all the running event's
/// skins are won, with the event's dates and its buddies. It congratulates once per event:
/// shown again for an event it already spoke for, it goes at once.
class LiveEventCompletePopup final : public BasePopupController {
  ENGINE_COMPONENT("LiveEventCompletePopup")
 public:
  static constexpr const char* kPopupName = "LiveEventComplete";
  static constexpr const char* kDateKey = "liveevent.complete_date";

  void OnCloseButtonPressed();
  int ShownSkinCount() const { return m_shownSkins; }

  template <class V>
  friend void Fields(V& v, LiveEventCompletePopup& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("HeaderText", c.m_header);
    v("DateText", c.m_date);
    v("CompletedText", c.m_completed);
    v("SkinPreviews", c.m_previews);
    v("CloseButton", c.m_close);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<RichTextComponent> m_header;
  engine::Ref<RichTextComponent> m_date;
  engine::Ref<RichTextComponent> m_completed;
  std::vector<engine::Ref<SkinPreviewImageComponent>> m_previews;
  engine::Ref<engine::ui::Button> m_close;
  int m_shownSkins = 0;
};

}  // namespace yolkrise
