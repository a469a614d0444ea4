#pragma once

#include <array>

#include "core/facades/load_in_popup_utility.hpp"
#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "events/popups/play_button_sprites.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// Remembers, across launches, that the load-in popup was shown for the running event, and
/// whether it was shown in this run. The event it was shown for is kept beside the flag, so
/// another event is greeted again; a run that first meets its event in the event's last day
/// forgets the flag, so the greeting may come once more then. (At start-up the event is
/// usually not known yet: its rules wait for it rather than forgetting on every launch.)
class LoadInPopupManagerComponent final : public vantrel::runtime::VantrelBehaviour,
                                          public vantrel::runtime::IGameComponent,
                                          public ILoadInPopupManager {
  ENGINE_COMPONENT("LoadInPopupManagerComponent")
 public:
  static constexpr const char* kShownKey = "PlayerPrefs.DidShowLoadInPopup";
  static constexpr const char* kShownEventKey = "PlayerPrefs.DidShowLoadInPopupEventId";

  engine::Routine InitialiseComponent() override;
  bool DidShowLoadInPopup() const override;
  void SetDidShowLoadInPopup(bool shown) override;
  bool DidShowLoadInPopupForCurrentSesion() const override { return m_shownThisRun; }
  void SetDidShowLoadInPopupForCurrentSesion(bool shown) override { m_shownThisRun = shown; }

  template <class V>
  friend void Fields(V&, LoadInPopupManagerComponent&) {}

 protected:
  void OnDestroy() override;

 private:
  // Applies the last-day rule once, when the run first knows its event.
  void CheckLastDay() const;

  mutable bool m_shown = false;
  mutable bool m_lastDayChecked = false;
  bool m_shownThisRun = false;
};

/// The "LoadIn" popup: greets a running event with its name, dates and buddies; its play
/// leads to the buddy-rescue popup.
class LoadInPopupController final : public BasePopupController {
  ENGINE_COMPONENT("LoadInPopupController")
 public:
  static constexpr const char* kPopupName = "LoadIn";
  static constexpr const char* kBuddyRescuePopup = "LiveEventBuddyRescue";
  static constexpr const char* kDatesKey = "liveevent.dates";

  void OnPlayButtonPressed();
  void OnCloseButtonPressed();
  /// The buddies shown (at most three; the event may have fewer).
  int ShownSkinCount() const;

  template <class V>
  friend void Fields(V& v, LoadInPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    PlayButtonSpriteFields(v, c.m_sprites);
    v("PlayButton", c.m_play);
    v("CloseButton", c.m_close);
    v("HeaderText", c.m_header);
    v("DurationText", c.m_duration);
    v("FirstSkinPreview", c.m_previews[0]);
    v("SecondSkinPreview", c.m_previews[1]);
    v("ThirdSkinPreview", c.m_previews[2]);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message);
  void SetPlayButtonSprites(bool enabled);

  PlayButtonSprites m_sprites;
  engine::Ref<engine::ui::Button> m_play;
  engine::Ref<engine::ui::Button> m_close;
  engine::Ref<BaseTextComponent> m_header;
  engine::Ref<BaseTextComponent> m_duration;
  std::array<engine::Ref<SkinPreviewImageComponent>, 3> m_previews;
};

}  // namespace yolkrise
