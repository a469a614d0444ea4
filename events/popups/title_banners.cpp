/*
 * Runs the title screen's live-event and daily-challenge banners and builds their prefabs into the
 * frames it is given. Each banner wires its buttons in Awake, fills its widgets and observes
 * rewarded-ad messages in OnEnable, and stops observing in OnDisable. The event banner also keeps
 * a stored "new" marker per event, while the daily one listens for its timer's expiry and runs a
 * one-second countdown. InstallTitleBanners registers the builder that creates both.
 */
#include "events/popups/title_banners.hpp"

#include <cstdint>

#include "core/config/shared_app_config.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/instantiate.hpp"
#include "events/liveevents/live_event_assets.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/popups/live_event_popup.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"

namespace yolkrise {

namespace {

using AdLoadedObserver = vantrel::observing::Observer<vantrel::ads::RewardedAdLoadedMessage>;
using TimerHandler = vantrel::runtime::Event<>::Handler;

constexpr std::int32_t kBannerCoinReward = 1;
constexpr std::int32_t kBannerSkinReward = 2;
// Serves both as the value stored when no event is known and as the fallback when no ID was
// stored.
constexpr std::int32_t kNoEventId = -1;

// Accepts null for a part the template left out, and touches the object only when its state has to
// change.
void ShowBannerPart(engine::GameObject* object, bool visible) {
  if (object && object->ActiveSelf() != visible) object->SetActive(visible);
}

// Turns an unwired reference into null, which ShowBannerPart accepts.
template <class C>
engine::GameObject* BannerPartObject(const engine::Ref<C>& component) {
  C* c = component.Get();
  return c ? &c->GetGameObject() : nullptr;
}

void SetBannerSprite(engine::ui::Image* image, const engine::Sprite& sprite) {
  if (image && sprite) image->SetSprite(sprite);
}

void BuildBannerInto(engine::GameObject& frame, const char* prefab) {
  // A title rebuilt over the same frame (a second title, a scene reload) gets one copy.
  if (frame.GetTransform().ChildCount() > 0) return;
  // A failed build leaves the frame empty, so the next call tries again.
  if (!engine::InstantiatePrefab(prefab, &frame.GetTransform())) engine::Log::Warning(std::string("Title banner: no prefab ") + prefab);
}

}  // namespace

// --- the live-event banner -------------------------------------------------------------------

bool LiveEventBannerController::DidShowNewIconForCurrentLiveEvent() {
  if (!vantrel::SettingsStoreUtility::GetBool(kNewIconShownKey, false)) return false;
  const std::optional<std::int32_t> current = LiveEventService::CurrentEventID();
  // Both flag and ID must agree: a marker stored for event 4 does not count for event 5, and with
  // no current event the answer is false.
  return current && vantrel::SettingsStoreUtility::GetInt(kNewIconEventIdKey, kNoEventId) == *current;
}

void LiveEventBannerController::SetDidShowNewIconForCurrentLiveEvent(bool shown) {
  vantrel::SettingsStoreUtility::SetBool(kNewIconShownKey, shown);
  vantrel::SettingsStoreUtility::SetInt(kNewIconEventIdKey, LiveEventService::CurrentEventID().value_or(kNoEventId));
}

// Any one of the four conditions is enough, so bought ad removal gives the playable look by
// itself. This decides only the look; OnPlayButtonPressed applies its own test.
bool LiveEventBannerController::IsPlayable() {
  return (LiveEventService::IsAccessible() && !LiveEventService::UnlockedAllRewards()) || LiveEventPopupTexts::ForcePlayEvent() ||
         LiveEventService::GetsFreeLiveEventGame() || SaveFileAccessor::DidPurchaseRemoveAds();
}

bool LiveEventBannerController::NewIconShown() const {
  const engine::GameObject* icon = m_newIcon.Get();
  return icon && icon->ActiveSelf();
}

void LiveEventBannerController::Awake() {
  if (engine::ui::Button* play = m_play.Get()) play->OnClick().AddListener([this] { OnPlayButtonPressed(); });
  if (engine::ui::Button* info = m_info.Get()) info->OnClick().AddListener([this] { OnInfoButtonPressed(); });
}

void LiveEventBannerController::OnEnable() {
  // Comes before the early return because OnDisable removes the observer in either case. An ad
  // message therefore refreshes the play button even when no event was found here.
  vantrel::ads::RewardedAdLoadedMessage::AddObserver(AdLoadedObserver::Bind<&LiveEventBannerController::HandleRewardedAdLoaded>(this));
  const YolkriseLiveEvent* event = LiveEventPopupTexts::CurrentEvent();
  if (!event) {
    engine::Log::Warning(kNoEventWarning);
    return;
  }
  if (BaseTextComponent* duration = m_duration.Get())
    duration->SetLocalisedTextFormat(kDatesKey, {LiveEventPopupTexts::FirstDay(*event), LiveEventPopupTexts::LastDay(*event)});
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig()) {
    if (const auto colors = vantrel::live_events::LiveEventColorConfig::ForEvent(*config, event->ID)) {
      // The header receives only a colour here; its text is not set.
      if (RichTextComponent* header = m_header.Get()) vantrel::live_events::LiveEventColorConfig::Apply(*header, colors->BannerHeaderTextColor());
      if (RichTextComponent* mission = m_mission.Get()) vantrel::live_events::LiveEventColorConfig::Apply(*mission, colors->BannerMissionTextColor());
    }
  }
  // In an event's last day the marker shows at every visit.
  if (!LiveEventService::IsTimeLeftGreaterThanOrEqualToOneDay()) vantrel::SettingsStoreUtility::SetBool(kNewIconShownKey, false);
  // The last-day reset just above makes this test fail, so the marker shows; the else branch then
  // records it again, and the next enable repeats the cycle.
  if (DidShowNewIconForCurrentLiveEvent()) {
    ShowBannerPart(m_newIcon.Get(), false);
  } else {
    ShowBannerPart(m_newIcon.Get(), true);
    // Recorded as soon as it is shown, so the marker stays up for this visit and is hidden from
    // the next one, the last day excepted.
    SetDidShowNewIconForCurrentLiveEvent(true);
  }
  ShowMission();
  const auto& assets = event->EventAssets();
  SetBannerSprite(m_progressBar.Get(), assets.PopupProgressBarSprite);
  SetBannerSprite(m_progressBarBG.Get(), assets.PopupProgressBarBGSprite);
  SetBannerSprite(m_background.Get(), assets.BannerBackgroundSprite);
  RefreshPlayButton();
}

void LiveEventBannerController::ShowMission() {
  const std::optional<LiveEventMission> mission = LiveEventMissionService::CurrentActiveMission();
  // Without an active mission the text, slider and reward previews stay as they were.
  if (!mission) return;
  if (BaseTextComponent* text = m_mission.Get()) text->SetLocalisedTextFormat(mission->Description, {std::int64_t{mission->RequiredProgress}});
  if (ProgressSlider* slider = m_slider.Get()) {
    // The maximum goes in before the progress, so the progress is set against this mission's
    // target and not an earlier one's.
    slider->SetMaxValue(static_cast<float>(mission->RequiredProgress));
    slider->SetProgress(static_cast<float>(mission->CurrentProgress));
  }
  if (mission->RewardType == kBannerSkinReward) {
    // For a skin reward, RewardValue selects an unlock rule. If that rule yields no skin, both
    // previews end up hidden.
    const std::string skin = LiveEventPopupTexts::FirstRewardSkinOfRule(mission->RewardValue);
    ShowBannerPart(BannerPartObject(m_skinReward), !skin.empty());
    ShowBannerPart(m_coinReward.Get(), false);
    if (SkinPreviewImageComponent* preview = m_skinReward.Get(); preview && !skin.empty()) preview->ShowPlayerSkinIcon(skin);
  } else if (mission->RewardType == kBannerCoinReward) {
    ShowBannerPart(m_coinReward.Get(), true);
    ShowBannerPart(BannerPartObject(m_skinReward), false);
  }
  // A reward of another type changes neither preview.
}

void LiveEventBannerController::OnDisable() {
  vantrel::ads::RewardedAdLoadedMessage::RemoveObserver(AdLoadedObserver::Bind<&LiveEventBannerController::HandleRewardedAdLoaded>(this));
}

// The message's content is ignored; playability is worked out again from the services.
void LiveEventBannerController::HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage&) { RefreshPlayButton(); }

void LiveEventBannerController::RefreshPlayButton() {
  m_sprites.Apply(m_play.Get(), IsPlayable());
  if (BaseTextComponent* text = m_playText.Get()) text->SetLocalisedTextFormat(LiveEventPopupTexts::CurrentPlayButtonKey(), {});
}

void LiveEventBannerController::OnPlayButtonPressed() {
  // The button can be pressed in either look, so the press is checked here: with no active event,
  // or with all rewards unlocked, it does nothing.
  if (!LiveEventService::IsActive() || LiveEventService::UnlockedAllRewards()) return;
  // Read once, so the value passed to the start also decides the clearing: a forced play is used
  // up by one start.
  const bool forced = LiveEventPopupTexts::ForcePlayEvent();
  GameFlowManager::HandleEventChallengeStart(forced);
  if (forced) LiveEventPopupTexts::SetForcePlayEvent(false);
}

void LiveEventBannerController::OnInfoButtonPressed() {
  if (!LiveEventService::IsActive() || LiveEventService::UnlockedAllRewards()) return;
  LiveEventService::SetDidDisplayEventChallengePopup(true);
  PopupService::ShowPopupWithName(LiveEventPopupNewController::kPopupName);
}

// --- the daily-challenge banner --------------------------------------------------------------

void DailyChallengeBannerController::Awake() {
  if (engine::ui::Button* play = m_play.Get()) play->OnClick().AddListener([this] { OnPlayButtonPressed(); });
  if (engine::ui::Button* info = m_info.Get()) info->OnClick().AddListener([this] { OnInfoButtonPressed(); });
}

void DailyChallengeBannerController::OnEnable() {
  vantrel::ads::RewardedAdLoadedMessage::AddObserver(AdLoadedObserver::Bind<&DailyChallengeBannerController::HandleRewardedAdLoaded>(this));
  RefreshProgress();
  SetUpPlayButton(DailyChallengeUtility::IsEnabled());
  // The pointer is kept so that OnDisable removes the handler from the very event it was added to.
  // It may be null, in which case no handler is added.
  m_timerExpired = DailyChallengeUtility::TimerExpiredEvent();
  if (m_timerExpired) m_timerExpired->Add(TimerHandler::Bind<&DailyChallengeBannerController::HandleTimerExpired>(this));
  StartRoutine(CountDown());
}

void DailyChallengeBannerController::OnDisable() {
  vantrel::ads::RewardedAdLoadedMessage::RemoveObserver(AdLoadedObserver::Bind<&DailyChallengeBannerController::HandleRewardedAdLoaded>(this));
  if (m_timerExpired) m_timerExpired->Remove(TimerHandler::Bind<&DailyChallengeBannerController::HandleTimerExpired>(this));
  // Cleared so that nothing is removed twice if OnDisable runs again without an enable between.
  m_timerExpired = nullptr;
}

// Used on enable and again when the timer expires, so the figures and skin of the challenge then
// current replace the old ones.
void DailyChallengeBannerController::RefreshProgress() {
  const std::int32_t required = DailyChallengeUtility::RequiredProgress();
  if (BaseTextComponent* text = m_mission.Get()) text->SetLocalisedTextFormat(m_missionKey, {std::int64_t{required}});
  if (ProgressSlider* slider = m_slider.Get()) {
    slider->SetMaxValue(static_cast<float>(required));
    // The slider begins at the current threshold's minimum, not at zero: with minimum 5, target 10
    // and progress 7 it stands 2 into a range of 5.
    slider->SetMinValue(static_cast<float>(DailyChallengeUtility::CurrentProgressMinInThreshold()));
    slider->SetProgress(static_cast<float>(DailyChallengeUtility::CurrentProgress()));
  }
  const std::string skin = DailyChallengeUtility::GetCurrentSkinKey();
  // An empty key leaves the icon as it is.
  if (SkinPreviewImageComponent* preview = m_preview.Get(); preview && !skin.empty()) preview->ShowPlayerSkinIcon(skin);
}

// The playable argument affects the sprites alone; the label depends on whether ad removal was
// bought.
void DailyChallengeBannerController::SetUpPlayButton(bool playable) {
  m_sprites.Apply(m_play.Get(), playable);
  if (BaseTextComponent* text = m_playText.Get())
    text->SetLocalisedTextFormat(SaveFileAccessor::DidPurchaseRemoveAds() ? m_playKey : m_playAdKey, {});
}

void DailyChallengeBannerController::HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage&) {
  SetUpPlayButton(DailyChallengeUtility::IsEnabled());
}

void DailyChallengeBannerController::HandleTimerExpired() { RefreshProgress(); }

engine::Routine DailyChallengeBannerController::CountDown() {
  // The routine ends with the banner: disabling stops an object's routines.
  while (true) {
    // Written before the first wait, so the time left appears at once and not a second late.
    if (BaseTextComponent* text = m_timeLeft.Get()) text->SetText(DailyChallengeUtility::TimeLeftBeforeResetInString());
    co_await engine::WaitForSeconds{1.0};
  }
}

void DailyChallengeBannerController::OnPlayButtonPressed() { GameFlowManager::HandleDailyChallengeStart(); }

void DailyChallengeBannerController::OnInfoButtonPressed() {
  // The display is recorded only when the service reports that the popup was shown.
  if (PopupService::ShowPopupWithName(kPopupName)) DailyChallengeUtility::HandleDailyChallengePopupDidDisplay(true);
}

// --- the builder -----------------------------------------------------------------------------

void TitleBannerContent::BuildBanners(engine::GameObject& liveEventBanner, engine::GameObject& dailyChallengeBanner) {
  BuildBannerInto(liveEventBanner, kLiveEventBannerPrefab);
  BuildBannerInto(dailyChallengeBanner, kDailyChallengeBannerPrefab);
}

void InstallTitleBanners() {
  // Register receives a bare pointer, so the object must outlive this call; as a static it does,
  // and repeated calls pass the same one.
  static TitleBannerContent content;
  TitleBanners::Register(&content);
}

}  // namespace yolkrise
