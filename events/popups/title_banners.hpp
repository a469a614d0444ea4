#pragma once

#include <string>
#include <string_view>

#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/facades/title_banners.hpp"
#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "events/popups/play_button_sprites.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/progress_slider.hpp"
#include "ui/components/rich_text_component.hpp"

namespace yolkrise {

/// The title's live-event banner: the event's first and last full day, the mission being
/// played for with its progress and reward, a "new" marker the first time the player sees an
/// event, the play button and the way to the event's popup.
class LiveEventBannerController final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LiveEventBannerController")
 public:
  static constexpr std::string_view kNewIconShownKey = "NEW_ICON_DID_SHOW_PLAYER_PREFS_KEY";
  /// The event the marker was shown for: a player away during an event's last day would
  /// otherwise carry the first flag into the next event and never see its marker.
  static constexpr std::string_view kNewIconEventIdKey = "NEW_ICON_EVENT_ID_PLAYER_PREFS_KEY";
  static constexpr const char* kDatesKey = "liveevent.dates";
  static constexpr const char* kNoEventWarning = "Showing live event popup w/o active live event";

  /// The marker has been shown for the current event (false for another event's flag).
  static bool DidShowNewIconForCurrentLiveEvent();
  static void SetDidShowNewIconForCurrentLiveEvent(bool shown);
  /// The play rule: accessible with buddies left, forced, free, or without adverts.
  static bool IsPlayable();

  void OnPlayButtonPressed();
  void OnInfoButtonPressed();
  engine::ui::Button* PlayButton() const { return m_play.Get(); }
  bool NewIconShown() const;

  template <class V>
  friend void Fields(V& v, LiveEventBannerController& c) {
    v("ProgressBar", c.m_progressBar);
    v("ProgressBarBG", c.m_progressBarBG);
    v("EventBannerBGImage", c.m_background);
    PlayButtonSpriteFields(v, c.m_sprites);
    v("DurationText", c.m_duration);
    v("PlayButton", c.m_play);
    v("InfoButton", c.m_info);
    v("PlayButtonText", c.m_playText);
    v("HeaderText", c.m_header);
    v("MissionDescription", c.m_mission);
    v("ProgressSlider", c.m_slider);
    v("SkinRewardPreview", c.m_skinReward);
    v("CoinRewardPreview", c.m_coinReward);
    v("NewIcon", c.m_newIcon);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshPlayButton();
  void ShowMission();
  void HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message);

  engine::Ref<engine::ui::Image> m_progressBar;
  engine::Ref<engine::ui::Image> m_progressBarBG;
  engine::Ref<engine::ui::Image> m_background;
  PlayButtonSprites m_sprites;
  engine::Ref<BaseTextComponent> m_duration;
  engine::Ref<engine::ui::Button> m_play;
  engine::Ref<engine::ui::Button> m_info;
  engine::Ref<BaseTextComponent> m_playText;
  engine::Ref<RichTextComponent> m_header;
  engine::Ref<RichTextComponent> m_mission;
  engine::Ref<ProgressSlider> m_slider;
  engine::Ref<SkinPreviewImageComponent> m_skinReward;
  engine::Ref<engine::GameObject> m_coinReward;
  engine::Ref<engine::GameObject> m_newIcon;
};

/// The title's daily-challenge banner: the score still to reach, the buddy to rescue, the
/// time left before the challenge changes, the play button and the way to its popup.
class DailyChallengeBannerController final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("DailyChallengeBannerController")
 public:
  static constexpr const char* kPopupName = "DailyChallenge";

  void OnPlayButtonPressed();
  void OnInfoButtonPressed();
  engine::ui::Button* PlayButton() const { return m_play.Get(); }

  template <class V>
  friend void Fields(V& v, DailyChallengeBannerController& c) {
    v("PlayButtonTextWithAdKey", c.m_playAdKey);
    v("PlayButtonTextKey", c.m_playKey);
    v("MissionDescriptionKey", c.m_missionKey);
    PlayButtonSpriteFields(v, c.m_sprites);
    v("MissionDescription", c.m_mission);
    v("PlayButton", c.m_play);
    v("InfoButton", c.m_info);
    v("PlayButtonText", c.m_playText);
    v("ProgressSlider", c.m_slider);
    v("SkinPreviewImage", c.m_preview);
    v("TimeLeftText", c.m_timeLeft);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshProgress();
  void SetUpPlayButton(bool playable);
  void HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message);
  void HandleTimerExpired();
  engine::Routine CountDown();

  std::string m_playAdKey = "dailychallenge.play_ad";
  std::string m_playKey = "dailychallenge.play";
  std::string m_missionKey = "unlockrule.reach_total_score";
  PlayButtonSprites m_sprites;
  engine::Ref<BaseTextComponent> m_mission;
  engine::Ref<engine::ui::Button> m_play;
  engine::Ref<engine::ui::Button> m_info;
  engine::Ref<BaseTextComponent> m_playText;
  engine::Ref<ProgressSlider> m_slider;
  engine::Ref<SkinPreviewImageComponent> m_preview;
  engine::Ref<BaseTextComponent> m_timeLeft;
  /// The event subscribed to while enabled (the manager may change in between).
  vantrel::runtime::Event<>* m_timerExpired = nullptr;
};

/// Puts the banners' contents into a new title: one prefab into each empty frame.
class TitleBannerContent final : public ITitleBannerBuilder {
 public:
  static constexpr const char* kLiveEventBannerPrefab = "Prefabs/Banners/LiveEventBanner";
  static constexpr const char* kDailyChallengeBannerPrefab = "Prefabs/Banners/DailyChallengeBanner";

  void BuildBanners(engine::GameObject& liveEventBanner, engine::GameObject& dailyChallengeBanner) override;
};

/// Registers the banner builder with the title's facade.
void InstallTitleBanners();

}  // namespace yolkrise
