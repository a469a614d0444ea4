/*
 * Declares the buddy rescue popup and the item it repeats for each buddy. The controller decides
 * what state a buddy is in and tells its item through small setters; the item knows nothing of
 * missions or rules and only switches its parts on and off. The parts are scene references bound
 * by name through Fields, and the read-only queries report what is showing.
 */
#pragma once

#include <array>
#include <string>

#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// One buddy of the buddy-rescue popup: its icon, its cage while caged, what frees it and how
/// far, and the button to wear it once free.
class LiveEventBuddyRescuePopupItem final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LiveEventBuddyRescuePopupItem")
 public:
  void SetStatusText(const std::string& text);
  void SetStatusTextFormat(const std::string& key, engine::text::FormatArgs arguments);
  void SetStatusTextColor(const std::string& color);
  void SetSkinPreviewImage(const std::string& skinKey);
  // The visibility setters pass null for a part that is not bound, which Show ignores, so an item
  // may lack any of these parts.
  void SetCageVisibility(bool visible) { Show(m_cage.Get() ? &m_cage.Get()->GetGameObject() : nullptr, visible); }
  void SetStatusTextVisibility(bool visible) { Show(m_status.Get() ? &m_status.Get()->GetGameObject() : nullptr, visible); }
  void SetSliderVisibility(bool visible) { Show(m_slider.Get() ? &m_slider.Get()->GetGameObject() : nullptr, visible); }
  void SetUseSkinVisibility(bool visible) { Show(m_use.Get() ? &m_use.Get()->GetGameObject() : nullptr, visible); }
  void SetSliderTextVisibility(bool visible) { Show(m_sliderText.Get() ? &m_sliderText.Get()->GetGameObject() : nullptr, visible); }
  void SetSliderValues(int current, int maximum);

  // May be null; the controller checks it before adding its listener.
  engine::ui::Button* UseSkinButton() const { return m_use.Get(); }
  const RichTextComponent* StatusText() const { return m_status.Get(); }
  bool CageShown() const { return Shown(m_cage.Get()); }
  bool UseShown() const { return Shown(m_use.Get()); }
  bool SliderShown() const { return Shown(m_slider.Get()); }
  bool SliderTextShown() const { return Shown(m_sliderText.Get()); }

  template <class V>
  friend void Fields(V& v, LiveEventBuddyRescuePopupItem& c) {
    // The strings are the names the visitor binds by, so a member can be renamed freely while a
    // changed string must match the stored data.
    v("SkinPreview", c.m_preview);
    v("Cage", c.m_cage);
    v("StatusText", c.m_status);
    v("RequirementSlider", c.m_slider);
    v("RequirementSliderText", c.m_sliderText);
    v("UseSkinButton", c.m_use);
  }

 private:
  static void Show(engine::GameObject* object, bool visible) {
    // Leaves an object alone when it already has the wanted state, so repeated calls do not
    // activate it again.
    if (object && object->ActiveSelf() != visible) object->SetActive(visible);
  }
  template <class T>
  static bool Shown(const T* part) {
    // Reads the object's own flag, not its parents', so a part can count as shown inside a hidden
    // popup. An unbound part counts as hidden.
    return part && part->GetGameObject().ActiveSelf();
  }

  engine::Ref<SkinPreviewImageComponent> m_preview;
  engine::Ref<engine::ui::Image> m_cage;
  engine::Ref<RichTextComponent> m_status;
  engine::Ref<engine::ui::Slider> m_slider;
  // Separate from the slider, so the count can be hidden while the bar stays.
  engine::Ref<BaseTextComponent> m_sliderText;
  engine::Ref<engine::ui::Button> m_use;
};

/// The "LiveEventBuddyRescue" popup: the event's title and dates, one item per buddy in
/// mission order, and the play button of an event game.
class LiveEventBuddyRescuePopupController final : public BasePopupController {
  ENGINE_COMPONENT("LiveEventBuddyRescuePopupController")
 public:
  // The popup hides itself by this name, so it must equal the name it is shown under.
  static constexpr const char* kPopupName = "LiveEventBuddyRescue";
  // Tied to the three item entries in Fields and to the three item colours in SetUp; change them
  // together.
  static constexpr std::size_t kItems = 3;

  void OnPlayButtonTapped();
  void OnCloseButtonTapped();
  /// Wears the freed buddy of that item; an index outside the items, or a buddy the event
  /// has no rule for, does nothing.
  void OnUseButonPressed(int index);

  // Null for an index of 3 or more, and also for an item that is not bound.
  LiveEventBuddyRescuePopupItem* Item(std::size_t index) const { return index < kItems ? m_items[index].Get() : nullptr; }
  bool IsSetUp() const { return m_setUp; }

  template <class V>
  friend void Fields(V& v, LiveEventBuddyRescuePopupController& c) {
    // The base popup's fields are visited first; without this call they would stay unbound.
    Fields(v, static_cast<BasePopupController&>(c));
    v("RescueItem0", c.m_items[0]);
    v("RescueItem1", c.m_items[1]);
    v("RescueItem2", c.m_items[2]);
    v("HeaderText", c.m_header);
    v("DurationText", c.m_duration);
    v("PlayButtonText", c.m_playText);
    v("PlayButton", c.m_play);
    v("CloseButton", c.m_close);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // A routine that can span several frames, started from Start and only when there is a current
  // event.
  engine::Routine SetUp();
  void RefreshTexts();
  void RefreshPlayButton();
  void HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message);

  // In mission order: place 0 belongs to the first skin mission and the first unlock rule.
  std::array<engine::Ref<LiveEventBuddyRescuePopupItem>, kItems> m_items;
  engine::Ref<RichTextComponent> m_header;
  engine::Ref<RichTextComponent> m_duration;
  engine::Ref<RichTextComponent> m_playText;
  engine::Ref<engine::ui::Button> m_play;
  engine::Ref<engine::ui::Button> m_close;
  // Turns true at the end of SetUp and is not reset afterwards.
  bool m_setUp = false;
};

}  // namespace yolkrise
