#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "events/challenges/daily_challenge_manager_component.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/progress_slider.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "DailyChallenge" popup: the buddy to rescue, the keys collected towards it, and the
/// play button of the day's challenge (after a video unless adverts were removed).
class DailyChallengePopupController final : public BasePopupController {
  ENGINE_COMPONENT("DailyChallengePopupController")
 public:
  static constexpr const char* kPopupName = "DailyChallenge";
  static constexpr const char* kRequirementKey = "buddyrescue.daily_challenge_requirement";

  void OnPlayButtonPressed();
  void OnCloseButtonPressed();
  engine::ui::Button* PlayButton() const { return m_play.Get(); }

  template <class V>
  friend void Fields(V& v, DailyChallengePopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("RequirementText", c.m_requirement);
    v("PlayButton", c.m_play);
    v("CloseButton", c.m_close);
    v("PlayButtonText", c.m_playText);
    v("PlayButtonTextFormat", c.m_playFormat);
    v("PlayButtonTextWithAdFormat", c.m_playAdFormat);
    v("ProgressSlider", c.m_slider);
    v("ProgressText", c.m_progressText);
    v("SkinPreviewImage", c.m_preview);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetUpPlayButton(bool interactable);
  void HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message);

  engine::Ref<BaseTextComponent> m_requirement;
  engine::Ref<engine::ui::Button> m_play;
  engine::Ref<engine::ui::Button> m_close;
  engine::Ref<BaseTextComponent> m_playText;
  std::string m_playFormat = "dailychallenge.play";
  std::string m_playAdFormat = "dailychallenge.play_ad";
  engine::Ref<ProgressSlider> m_slider;
  engine::Ref<BaseTextComponent> m_progressText;
  engine::Ref<SkinPreviewImageComponent> m_preview;
};

/// The "DailyChallengeTimeOut" popup: the buddies whose 24-hour preview ran out, one, two or
/// three of them, and the way to the skin screen to unlock them for good.
class DailyChallengeTimeOutPopupController final : public BasePopupController, public ISkinPreviewExpiryView {
  ENGINE_COMPONENT("DailyChallengeTimeOutPopupController")
 public:
  static constexpr const char* kPopupName = "DailyChallengeTimeOut";
  static constexpr const char* kDefaultSkin = "player.chicken";

  void SetUpSkinPreviews(const std::vector<std::string>& ruleIds) override;
  void OnUnlockButtonPressed();
  void OnCloseButtonPressed();
  /// How many icons are shown, and whether the "only one left" line is.
  int ShownIconCount() const;
  bool OnlyOneLeftShown() const;
  /// The skin the player goes back to wearing: the last fully unlocked one, or the chicken for
  /// an empty or unknown key (old saves, remote skins no longer served).
  static std::string SkinToWearAfterTimeOut();

  template <class V>
  friend void Fields(V& v, DailyChallengeTimeOutPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("UnlockButton", c.m_unlock);
    v("CloseButton", c.m_close);
    v("UnlockButtonText", c.m_unlockText);
    v("UnlockButtonTextWithAdFormat", c.m_unlockAdFormat);
    v("UnlockButtonTextFormat", c.m_unlockFormat);
    v("OnlyOneLeftText", c.m_onlyOneLeft);
    v("SkinPreviewImageSolo", c.m_icons[0]);
    v("SkinPreviewImageDuoFirst", c.m_icons[1]);
    v("SkinPreviewImageDuoSecond", c.m_icons[2]);
    v("SkinPreviewImageTrioFirst", c.m_icons[3]);
    v("SkinPreviewImageTrioSecond", c.m_icons[4]);
    v("SkinPreviewImageTrioThird", c.m_icons[5]);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowIcon(std::size_t slot, const std::string& ruleId);
  void HideSelf();

  engine::Ref<engine::ui::Button> m_unlock;
  engine::Ref<engine::ui::Button> m_close;
  engine::Ref<BaseTextComponent> m_unlockText;
  std::string m_unlockAdFormat = "limitedrvpopup.unlock";
  std::string m_unlockFormat = "limitedrvpopup.unlock_noads";
  engine::Ref<engine::GameObject> m_onlyOneLeft;
  std::array<engine::Ref<SkinPreviewImageComponent>, 6> m_icons;
};

}  // namespace yolkrise
