#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/progress_slider.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

class YolkriseLiveEvent;

/// What the live event's popups and banner share: the event being run, the force-play
/// flag, the play button's text and the event's dates as shown.
class LiveEventPopupTexts {
 public:
  static constexpr const char* kPlay = "liveevent.play";
  static constexpr const char* kFreeGame = "liveevent.free_game_string";
  static constexpr const char* kPlayAd = "liveevent.play_ad";

  /// The running event of the live events' service; null without one.
  static YolkriseLiveEvent* CurrentEvent();
  /// The next event game is to be started without an advert (kept in the settings).
  static bool ForcePlayEvent();
  static void SetForcePlayEvent(bool force);
  /// Without adverts "play", forced or free "free game", else "play after a video".
  static const char* PlayButtonKey(bool removeAds, bool forcedOrFree);
  /// The play key for the running event as the player stands now.
  static const char* CurrentPlayButtonKey();
  /// The localised dates of the first and last full day (start + 1 day, end − 1 day).
  static std::string FirstDay(const YolkriseLiveEvent& event);
  static std::string LastDay(const YolkriseLiveEvent& event);
  /// The first reward skin of the skin rule with that ID; empty when no rule has it.
  static std::string FirstRewardSkinOfRule(const std::string& ruleId);
  /// The rule with that ID is unlocked; none without such a rule.
  static std::optional<bool> RuleUnlocked(const std::string& ruleId);
  /// A mission is done when its progress reached a requirement above zero (a mission the
  /// save holds no progress for reads 0 of 0 and is not).
  static bool MissionCompleted(const LiveEventMission& mission);
  /// The missions open in order: the done ones and the first that is not.
  static std::vector<bool> MissionsUnlocked(const std::vector<LiveEventMission>& missions);
};

/// One mission's row of the event popup: its description, reward, progress and lock.
class LiveEventRewardRowItemController final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LiveEventRewardRowItemController")
 public:
  static constexpr const char* kCompleteKey = "liveeventreward.complete";

  /// `unlocked`: the missions before it are done (see `MissionsUnlocked`).
  void SetMission(const LiveEventMission& mission, bool unlocked);
  bool Unlocked() const { return m_unlocked; }
  const std::optional<LiveEventMission>& Mission() const { return m_mission; }
  engine::ui::RectTransform* GetRectTransform() const;
  /// Shows the mission as it stands now.
  void Refresh();

  template <class V>
  friend void Fields(V& v, LiveEventRewardRowItemController& c) {
    v("ProgressBarImage", c.m_progressBar);
    v("ProgressBarBGImage", c.m_progressBarBG);
    v("RewardInfoPanelLocked", c.m_locked);
    v("MissionDescriptionText", c.m_description);
    v("RewardInfoText", c.m_rewardText);
    v("RewardProgressText", c.m_progressText);
    v("RewardProgressSlider", c.m_slider);
    v("RewardPreviewImageComponent", c.m_preview);
  }

 protected:
  void OnEnable() override { Refresh(); }
  void Start() override;

 private:
  std::optional<LiveEventMission> m_mission;
  bool m_unlocked = false;
  engine::Ref<engine::ui::Image> m_progressBar;
  engine::Ref<engine::ui::Image> m_progressBarBG;
  engine::Ref<engine::GameObject> m_locked;
  engine::Ref<BaseTextComponent> m_description;
  engine::Ref<BaseTextComponent> m_rewardText;
  engine::Ref<BaseTextComponent> m_progressText;
  engine::Ref<ProgressSlider> m_slider;
  engine::Ref<SkinPreviewImageComponent> m_preview;
};

/// One skin of the event's strip: its icon, dimmed until unlocked, with a mark once it is.
class LiveEventSkinPreviewItemController final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LiveEventSkinPreviewItemController")
 public:
  /// Only a skin reward whose rule exists shows anything.
  void SetSkinPreviewByMission(const LiveEventMission& mission);
  const std::string& RuleID() const { return m_ruleId; }

  template <class V>
  friend void Fields(V& v, LiveEventSkinPreviewItemController& c) {
    v("SkinImage", c.m_skinImage);
    v("SkinPreview", c.m_preview);
    v("UnlockedMark", c.m_unlockedMark);
    v("SkinPreviewLockedOpacity", c.m_lockedOpacity);
  }

 private:
  std::string m_ruleId;
  engine::Ref<engine::ui::Image> m_skinImage;
  engine::Ref<SkinPreviewImageComponent> m_preview;
  engine::Ref<engine::GameObject> m_unlockedMark;
  float m_lockedOpacity = 0.7f;
};

/// The "LiveEvent" popup: the running event's name and dates, one row per mission scrolled
/// to the mission being played for, a strip of the event's skins and the play button.
class LiveEventPopupNewController final : public BasePopupController {
  ENGINE_COMPONENT("LiveEventPopupNewController")
 public:
  static constexpr const char* kPopupName = "LiveEvent";

  /// Forced (a notification asked for the event): the next play needs no advert.
  void HandleUISetupOnForceDisplay(bool force);
  void OnPlayButtonTapped();
  void OnCloseButtonTapped();

  const std::vector<LiveEventRewardRowItemController*>& Rows() const { return m_rows; }
  const std::vector<LiveEventSkinPreviewItemController*>& SkinPreviews() const { return m_previews; }
  /// The row of the mission being played for; null when every mission is done or locked.
  LiveEventRewardRowItemController* CurrentMissionRow() const { return m_currentRow; }
  /// The rows and strip are built and the list shown.
  bool IsFilled() const { return m_filled; }

  template <class V>
  friend void Fields(V& v, LiveEventPopupNewController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("HeaderText", c.m_header);
    v("EventDurationText", c.m_duration);
    v("PlayButtonText", c.m_playText);
    v("RewardItem", c.m_rowTemplate);
    v("RewardsListContent", c.m_rowsContent);
    v("SkinPreviewItem", c.m_previewTemplate);
    v("SkinPreviewContent", c.m_previewsContent);
    v("RewardsScrollView", c.m_scroll);
    v("RewardsCanvasGroup", c.m_listGroup);
    v("LoadingSpinner", c.m_spinner);
    v("PlayButton", c.m_playButton);
    v("CloseButton", c.m_closeButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine Fill();
  void RefreshPlayButton();
  void HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message);

  engine::Ref<BaseTextComponent> m_header;
  engine::Ref<BaseTextComponent> m_duration;
  engine::Ref<BaseTextComponent> m_playText;
  engine::Ref<LiveEventRewardRowItemController> m_rowTemplate;
  engine::Ref<engine::ui::RectTransform> m_rowsContent;
  engine::Ref<LiveEventSkinPreviewItemController> m_previewTemplate;
  engine::Ref<engine::ui::RectTransform> m_previewsContent;
  engine::Ref<engine::ui::ScrollRect> m_scroll;
  engine::Ref<engine::ui::CanvasGroup> m_listGroup;
  engine::Ref<engine::GameObject> m_spinner;
  engine::Ref<engine::ui::Button> m_playButton;
  engine::Ref<engine::ui::Button> m_closeButton;

  std::vector<LiveEventRewardRowItemController*> m_rows;
  std::vector<LiveEventSkinPreviewItemController*> m_previews;
  LiveEventRewardRowItemController* m_currentRow = nullptr;
  bool m_filled = false;
};

}  // namespace yolkrise
