/*
 * Builds the live event popup from the running event and its missions, and holds the helpers that
 * other event popups share for dates, button texts and skin rules. Opening it starts a routine
 * that creates one row per mission and one strip item per skin reward, a frame apart, behind a
 * spinner, then scrolls to the mission being played for and reveals the list. Missions open
 * strictly in order, and the rows, the strip and the scroll target all come from one list read at
 * the start. The force-play flag lives in the settings, so the button state, the button text and
 * the tap each read it from there.
 */
#include "events/popups/live_event_popup.hpp"

#include <chrono>

#include "core/facades/live_event_mission_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/liveevents/yolkrise_live_event_service.hpp"
#include "events/popups/popup_analytics.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/progress_slider.hpp"
#include "ui/localisation/localised_date_formatter.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {

using AdLoadedObserver = vantrel::observing::Observer<vantrel::ads::RewardedAdLoadedMessage>;

// These select how a mission's RewardValue is read: as a coin amount to print, or as the ID of a
// skin unlock rule.
constexpr std::int32_t kCoinReward = 1;
constexpr std::int32_t kSkinReward = 2;

std::string DayText(std::chrono::system_clock::time_point at) {
  // The time is rounded down to its UTC day, so 23:30 on the 4th still gives the 4th.
  return LocalisedDateFormatter::GetLocalizedDate(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(at)});
}

void SetActive(engine::GameObject* object, bool active) {
  // An object already in the wanted state is left alone, and null is accepted so callers can pass
  // an unset reference.
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void ShowText(BaseTextComponent* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

YolkriseLiveEvent* LiveEventPopupTexts::CurrentEvent() {
  // The cast also gives null when the manager is of another type, so callers must test the result
  // before using it.
  auto* service = dynamic_cast<YolkriseLiveEventService*>(LiveEventService::Manager());
  return service ? service->LiveEvent() : nullptr;
}

bool LiveEventPopupTexts::ForcePlayEvent() { return vantrel::SettingsStoreUtility::GetBool(LiveEventService::kForcePlayEventKey, false); }

void LiveEventPopupTexts::SetForcePlayEvent(bool force) { vantrel::SettingsStoreUtility::SetBool(LiveEventService::kForcePlayEventKey, force); }

const char* LiveEventPopupTexts::PlayButtonKey(bool removeAds, bool forcedOrFree) {
  if (removeAds) return kPlay;
  return forcedOrFree ? kFreeGame : kPlayAd;
}

const char* LiveEventPopupTexts::CurrentPlayButtonKey() {
  return PlayButtonKey(SaveFileAccessor::DidPurchaseRemoveAds(), ForcePlayEvent() || LiveEventService::GetsFreeLiveEventGame());
}

std::string LiveEventPopupTexts::FirstDay(const YolkriseLiveEvent& event) {
  // The start day itself is skipped: a start at 10:00 on the 4th shows the 5th. LastDay mirrors
  // this, so an end at 10:00 on the 11th shows the 10th.
  return DayText(event.GetStartDateTime() + std::chrono::days{1});
}

std::string LiveEventPopupTexts::LastDay(const YolkriseLiveEvent& event) {
  return DayText(event.GetEndDateTime() - std::chrono::days{1});
}

std::string LiveEventPopupTexts::FirstRewardSkinOfRule(const std::string& ruleId) {
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
  // A rule without rewards, or with a null first reward, gives the same empty key as a missing
  // rule. Callers take empty to mean that there is no skin to show.
  if (!rule || rule->Rewards().empty() || !rule->Rewards().front()) return {};
  return rule->Rewards().front()->SkinKey();
}

std::optional<bool> LiveEventPopupTexts::RuleUnlocked(const std::string& ruleId) {
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
  // A missing rule is kept apart from a locked one, so the strip can leave an item untouched
  // instead of drawing it as locked.
  if (!rule) return std::nullopt;
  return rule->IsUnlocked();
}

bool LiveEventPopupTexts::MissionCompleted(const LiveEventMission& mission) {
  return mission.RequiredProgress > 0 && mission.CurrentProgress >= mission.RequiredProgress;
}

std::vector<bool> LiveEventPopupTexts::MissionsUnlocked(const std::vector<LiveEventMission>& missions) {
  std::vector<bool> unlocked;
  bool open = true;
  // Each mission gets the state left by those before it, and only then may close the ones after
  // it. Progress of 3/3, 1/5 and 4/4 gives true, true, false: the third stays locked although it
  // is done, because the second is not.
  for (const LiveEventMission& mission : missions) {
    unlocked.push_back(open);
    if (!MissionCompleted(mission)) open = false;
  }
  return unlocked;
}

// --- a mission's row -------------------------------------------------------------------------

void LiveEventRewardRowItemController::SetMission(const LiveEventMission& mission, bool unlocked) {
  // The row keeps its own copy, so it does not depend on the caller's list. Both fields must be
  // set before Refresh, which reads nothing else about the mission.
  m_mission = mission;
  m_unlocked = unlocked;
  if (BaseTextComponent* text = m_description.Get()) text->SetLocalisedTextFormat(mission.Description, {std::int64_t{mission.RequiredProgress}});
  Refresh();
}

engine::ui::RectTransform* LiveEventRewardRowItemController::GetRectTransform() const {
  return GetGameObject().GetComponent<engine::ui::RectTransform>();
}

void LiveEventRewardRowItemController::Start() {
  const YolkriseLiveEvent* event = LiveEventPopupTexts::CurrentEvent();
  if (!event) return;
  const auto& assets = event->EventAssets();
  // An event without its own sprite leaves the image the row already has.
  if (auto* bar = m_progressBar.Get(); bar && assets.PopupProgressBarSprite) bar->SetSprite(assets.PopupProgressBarSprite);
  if (auto* bg = m_progressBarBG.Get(); bg && assets.PopupProgressBarBGSprite) bg->SetSprite(assets.PopupProgressBarBGSprite);
}

void LiveEventRewardRowItemController::Refresh() {
  // OnEnable can run before SetMission has given the row a mission; there is nothing to show yet.
  if (!m_mission) return;
  const LiveEventMission& mission = *m_mission;
  const bool completed = LiveEventPopupTexts::MissionCompleted(mission);
  const bool unlocked = m_unlocked;
  SetActive(m_locked.Get(), !unlocked);
  SkinPreviewImageComponent* preview = m_preview.Get();
  BaseTextComponent* rewardText = m_rewardText.Get();
  // A skin reward hides the coin text and a coin reward hides the skin preview, so a row shows one
  // of them at most. The preview is also hidden when the rule yields no skin key.
  if (mission.RewardType == kSkinReward) {
    SetActive(rewardText ? &rewardText->GetGameObject() : nullptr, false);
    const std::string skin = LiveEventPopupTexts::FirstRewardSkinOfRule(mission.RewardValue);
    SetActive(preview ? &preview->GetGameObject() : nullptr, !skin.empty());
    if (preview && !skin.empty()) preview->ShowPlayerSkinIcon(skin);
  } else if (mission.RewardType == kCoinReward) {
    SetActive(preview ? &preview->GetGameObject() : nullptr, false);
    SetActive(rewardText ? &rewardText->GetGameObject() : nullptr, true);
    // The value is printed as the text it is, after an inline icon tag: "50" becomes "<sprite=0>
    // 50".
    ShowText(rewardText, "<sprite=0> " + mission.RewardValue);
  }
  // A reward of another type changes neither preview.
  if (ProgressSlider* slider = m_slider.Get(); slider && unlocked) {
    // A locked row leaves its slider as it was.
    slider->SetMaxValue(static_cast<float>(mission.RequiredProgress));
    slider->SetProgress(static_cast<float>(mission.CurrentProgress));
  }
  if (BaseTextComponent* progress = m_progressText.Get()) {
    // Completion is tested before the lock, so a finished mission behind an unfinished one shows
    // the complete text along with its locked panel. Otherwise an open mission at 1 of 5 shows
    // "1/5", and a locked one shows nothing.
    if (completed)
      progress->SetLocalisedTextFormat(kCompleteKey, {});
    else if (unlocked)
      progress->SetText(std::to_string(mission.CurrentProgress) + "/" + std::to_string(mission.RequiredProgress));
    else
      progress->SetText("");
  }
}

// --- a skin of the strip ---------------------------------------------------------------------

void LiveEventSkinPreviewItemController::SetSkinPreviewByMission(const LiveEventMission& mission) {
  // Both early returns come before the first write, so an item that is turned away keeps its
  // earlier look and an unchanged rule ID.
  if (mission.RewardType != kSkinReward) return;
  const std::optional<bool> unlocked = LiveEventPopupTexts::RuleUnlocked(mission.RewardValue);
  if (!unlocked) return;
  m_ruleId = mission.RewardValue;
  if (SkinPreviewImageComponent* preview = m_preview.Get()) preview->ShowPlayerSkinIcon(LiveEventPopupTexts::FirstRewardSkinOfRule(m_ruleId));
  SetActive(m_unlockedMark.Get(), *unlocked);
  // The two states differ in alpha alone: 1 when unlocked, the locked opacity (0.7 by default)
  // when not.
  if (engine::ui::Image* image = m_skinImage.Get()) image->SetColor({1.0f, 1.0f, 1.0f, *unlocked ? 1.0f : m_lockedOpacity});
}

// --- the popup -------------------------------------------------------------------------------

void LiveEventPopupNewController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* play = m_playButton.Get()) play->OnClick().AddListener([this] { OnPlayButtonTapped(); });
  if (engine::ui::Button* close = m_closeButton.Get()) close->OnClick().AddListener([this] { OnCloseButtonTapped(); });
}

void LiveEventPopupNewController::OnEnable() {
  PopupAnalytics::DailyChallengePopupShow(*this);
  RefreshPlayButton();
  // An advert may finish loading while the popup is open; the message then enables the button
  // without the popup being reopened.
  vantrel::ads::RewardedAdLoadedMessage::AddObserver(AdLoadedObserver::Bind<&LiveEventPopupNewController::HandleRewardedAdLoaded>(this));
}

void LiveEventPopupNewController::OnDisable() {
  // Bound to the same method and object as in OnEnable, so it takes back that registration and a
  // disabled popup gets no more messages.
  vantrel::ads::RewardedAdLoadedMessage::RemoveObserver(AdLoadedObserver::Bind<&LiveEventPopupNewController::HandleRewardedAdLoaded>(this));
}

void LiveEventPopupNewController::HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage&) { RefreshPlayButton(); }

void LiveEventPopupNewController::RefreshPlayButton() {
  // The same condition guards the tap, so a forced game keeps the button usable with no video
  // loaded.
  if (engine::ui::Button* play = m_playButton.Get()) play->SetInteractable(LiveEventPopupTexts::ForcePlayEvent() || LiveEventService::IsAccessible());
}

void LiveEventPopupNewController::HandleUISetupOnForceDisplay(bool force) {
  // False does not clear the flag: a force set earlier stays until a play uses it up.
  if (!force) return;
  // Must come before RefreshPlayButton, which reads the flag back from the settings.
  LiveEventPopupTexts::SetForcePlayEvent(true);
  if (BaseTextComponent* text = m_playText.Get()) text->SetLocalisedTextFormat(LiveEventPopupTexts::kFreeGame, {});
  RefreshPlayButton();
}

void LiveEventPopupNewController::Start() {
  if (LiveEventPopupTexts::CurrentEvent()) StartRoutine(Fill());
}

engine::Routine LiveEventPopupNewController::Fill() {
  SetActive(m_spinner.Get(), true);
  if (auto* group = m_listGroup.Get()) group->SetAlpha(0.0f);
  // The event is used only before the first wait below, so the later frames do not depend on it
  // still running.
  const YolkriseLiveEvent* event = LiveEventPopupTexts::CurrentEvent();
  if (!event) co_return;
  if (BaseTextComponent* header = m_header.Get()) header->SetLocalisedTextFormat(event->Name, {});
  if (BaseTextComponent* play = m_playText.Get()) play->SetLocalisedTextFormat(LiveEventPopupTexts::CurrentPlayButtonKey(), {});
  // The event's name is itself a text key, and its dates have a key of their own built from it:
  // "abc" gives "abc_dates".
  if (BaseTextComponent* duration = m_duration.Get())
    duration->SetLocalisedTextFormat(event->Name + "_dates", {LiveEventPopupTexts::FirstDay(*event), LiveEventPopupTexts::LastDay(*event)});

  // A local list held across the waits, so rows, unlock states and strip stay matched even if
  // progress changes meanwhile.
  const std::vector<LiveEventMission> missions = LiveEventMissionService::GetAllMissions();
  LiveEventRewardRowItemController* rowTemplate = m_rowTemplate.Get();
  engine::ui::RectTransform* rowsContent = m_rowsContent.Get();
  if (rowTemplate && rowsContent) {
    // The template is only a source for copies and must not show as a row; each copy is switched
    // on by itself below.
    SetActive(&rowTemplate->GetGameObject(), false);
    const std::vector<bool> unlocked = LiveEventPopupTexts::MissionsUnlocked(missions);
    for (std::size_t i = 0; i < missions.size(); ++i) {
      const LiveEventMission& mission = missions[i];
      engine::GameObject* made = engine::Instantiate(rowTemplate->GetGameObject(), &rowsContent->GetGameObject().GetTransform());
      auto* row = made ? made->GetComponent<LiveEventRewardRowItemController>() : nullptr;
      // A copy without the controller is passed over, so an index into m_rows can be lower than
      // the mission's index.
      if (!row) continue;
      made->SetActive(true);
      row->SetMission(mission, unlocked[i]);
      m_rows.push_back(row);
      // Takes the first open mission with progress still to make: with 3/3, 1/5 and 0/4 it is the
      // second. A mission at 0 of 0 does not qualify, as 0 < 0 is false, yet it keeps those after
      // it locked, so the current row then stays null.
      if (!m_currentRow && unlocked[i] && mission.CurrentProgress < mission.RequiredProgress) {
        m_currentRow = row;
        engine::Log::Info("-=-=-=-=->>> Current Mission Position " + std::to_string(m_rows.size() - 1));
      }
      // Waiting a frame after each row spreads the cost of creating them instead of stalling one
      // frame.
      co_await engine::NextFrame();
    }
  }
  LiveEventSkinPreviewItemController* previewTemplate = m_previewTemplate.Get();
  engine::ui::RectTransform* previewsContent = m_previewsContent.Get();
  if (previewTemplate && previewsContent) {
    SetActive(&previewTemplate->GetGameObject(), false);
    for (const LiveEventMission& mission : missions) {
      // Coin missions have no place in the strip, so its positions do not follow the mission
      // indices.
      if (mission.RewardType != kSkinReward) continue;
      engine::GameObject* made = engine::Instantiate(previewTemplate->GetGameObject(), &previewsContent->GetGameObject().GetTransform());
      auto* item = made ? made->GetComponent<LiveEventSkinPreviewItemController>() : nullptr;
      if (!item) continue;
      made->SetActive(true);
      item->SetSkinPreviewByMission(mission);
      m_previews.push_back(item);
      co_await engine::NextFrame();
    }
  }
  if (rowsContent && m_currentRow) {
    // The rows were only just added, so the layout is forced now; the scroll below needs the row's
    // final position.
    engine::ui::LayoutGroup::ForceLayout(rowsContent->GetGameObject());
    if (engine::ui::ScrollRect* scroll = m_scroll.Get()) {
      if (engine::ui::RectTransform* rowRect = m_currentRow->GetRectTransform()) scroll->ScrollToTopOf(*rowRect);
    }
  }
  // The list is revealed only after the scroll, so the player sees neither the rows being added
  // nor the jump. IsFilled turns true last, when everything is in place.
  SetActive(m_spinner.Get(), false);
  if (auto* group = m_listGroup.Get()) group->SetAlpha(1.0f);
  m_filled = true;
}

void LiveEventPopupNewController::OnPlayButtonTapped() {
  // A forced game needs no advert, so it plays when no video is there to make the event
  // accessible: its button is offered for exactly that.
  const bool forced = LiveEventPopupTexts::ForcePlayEvent();
  // Forcing replaces only the accessibility test. With no active event the tap does nothing, and
  // the flag is kept for a later play.
  if (!LiveEventService::IsActive() || (!LiveEventService::IsAccessible() && !forced)) return;
  PopupAnalytics::DailyChallengePopupPlay();
  GameFlowManager::HandleEventChallengeStart(forced);
  // Cleared after the start, so one force pays for one game. The start was given the value read at
  // the top, not the setting.
  if (forced) LiveEventPopupTexts::SetForcePlayEvent(false);
  HidePopup();
}

void LiveEventPopupNewController::OnCloseButtonTapped() {
  // Closing does not clear the force-play flag.
  PopupAnalytics::DailyChallengePopupClose();
  HidePopup();
}

}  // namespace yolkrise
