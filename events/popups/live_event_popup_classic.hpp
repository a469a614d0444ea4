#pragma once

#include <array>
#include <string>

#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/progress_slider.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The simpler, earlier face of the "LiveEvent" popup: three fixed previews of the event's
/// skins, the one being played for highlighted with its progress and requirement. On very
/// tall screens the popup shrinks to fit.
class LiveEventPopupController final : public BasePopupController {
  ENGINE_COMPONENT("LiveEventPopupController")
 public:
  static constexpr const char* kPopupName = "LiveEvent";
  static constexpr const char* kCompleteKey = "dailychallenge.complete";
  static constexpr float kNarrowestAspect = 0.525f;
  static constexpr float kSelectedScale = 1.2f;
  static constexpr int kNone = -1;

  /// Selects a preview: it grows, and the slider and texts show its rule.
  void OnSkinPreviewImageTapped(SkinPreviewImageComponent* preview);
  void OnPlayButtonTapped();
  void OnCloseButtonTapped();
  /// The preview selected (0 to 2); none while no event's skin is shown.
  int Selected() const { return m_selected; }
  /// The previews shown: the event's first three rules, fewer for a smaller event.
  int ShownSkinCount() const { return m_shownSkins; }
  /// Which preview to highlight for the rules' unlock states, among the rules there are:
  /// the first locked one of the first three, the first when none of them is.
  static int HighlightFor(const std::vector<bool>& unlocked);

  template <class V>
  friend void Fields(V& v, LiveEventPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("HeaderText", c.m_header);
    v("DurationText", c.m_duration);
    v("BackgroundImage", c.m_background);
    v("ProgressBarImage", c.m_progressBar);
    v("PopupRect", c.m_rect);
    v("FirstSkinPreview", c.m_previews[0]);
    v("SecondSkinPreview", c.m_previews[1]);
    v("ThirdSkinPreview", c.m_previews[2]);
    v("SkinRequirementText", c.m_requirement);
    v("HighlightedSkinText", c.m_skinName);
    v("PlayButtonText", c.m_playText);
    v("ProgressSlider", c.m_slider);
    v("ProgressText", c.m_progressText);
    v("PlayButton", c.m_play);
    v("CloseButton", c.m_close);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void Select(int index);
  // The name the popup was shown under (a test template has its own).
  std::string ShownAs() const;

  engine::Ref<BaseTextComponent> m_header;
  engine::Ref<BaseTextComponent> m_duration;
  engine::Ref<engine::ui::Image> m_background;
  engine::Ref<engine::ui::Image> m_progressBar;
  engine::Ref<engine::ui::RectTransform> m_rect;
  std::array<engine::Ref<SkinPreviewImageComponent>, 3> m_previews;
  engine::Ref<BaseTextComponent> m_requirement;
  engine::Ref<BaseTextComponent> m_skinName;
  engine::Ref<BaseTextComponent> m_playText;
  engine::Ref<ProgressSlider> m_slider;
  engine::Ref<BaseTextComponent> m_progressText;
  engine::Ref<engine::ui::Button> m_play;
  engine::Ref<engine::ui::Button> m_close;
  std::array<std::string, 3> m_skins;
  int m_selected = kNone;
  int m_shownSkins = 0;
};

}  // namespace yolkrise
