/*
 * Fills and runs the popup of the buddy rescue event. Awake wires the buttons, OnEnable and
 * OnDisable keep the play button in step with rewarded adverts, and Start launches SetUp. SetUp
 * matches the event's skin missions to its unlock rules by position and leaves each item hidden,
 * freed, in progress or waiting for an earlier buddy. The popup keeps no copy of the event or its
 * rules, so a tap on a use button looks both up again.
 */
#include "events/popups/buddy_rescue_popup.hpp"

#include <algorithm>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "events/liveevents/live_event_assets.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/popups/live_event_popup.hpp"
#include "events/popups/popup_analytics.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "ui/localisation/localised_date_formatter.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {

using AdLoadedObserver = vantrel::observing::Observer<vantrel::ads::RewardedAdLoadedMessage>;

constexpr const char* kHeaderKey = "buddyrescue.header";
constexpr const char* kUnlockPreviousKey = "buddyrescue.unlock_previous_skin";
constexpr const char* kSkinUnlockPopup = "SkinUnlock";
constexpr const char* kKeySprite = "<sprite=14>  ";

// The first reward skin of the event's rule at that place; empty past the event's rules.
std::string BuddyRuleSkin(const std::vector<SkinRuleState>& rules, std::size_t index) {
  // A rule without reward skins gives an empty string too, so a non-empty result proves that the
  // index lies inside the rules; SetUp relies on this when it reads the rule directly.
  return index < rules.size() && !rules[index].RewardSkinKeys.empty() ? rules[index].RewardSkinKeys.front() : std::string();
}

}  // namespace

// --- one buddy -------------------------------------------------------------------------------

void LiveEventBuddyRescuePopupItem::SetStatusText(const std::string& text) {
  if (RichTextComponent* status = m_status.Get()) status->SetText(text);
}

void LiveEventBuddyRescuePopupItem::SetStatusTextFormat(const std::string& key, engine::text::FormatArgs arguments) {
  if (RichTextComponent* status = m_status.Get()) status->SetLocalisedTextFormat(key, std::move(arguments));
}

void LiveEventBuddyRescuePopupItem::SetStatusTextColor(const std::string& color) {
  if (RichTextComponent* status = m_status.Get()) vantrel::live_events::LiveEventColorConfig::Apply(*status, color);
}

void LiveEventBuddyRescuePopupItem::SetSkinPreviewImage(const std::string& skinKey) {
  SkinPreviewImageComponent* preview = m_preview.Get();
  if (!preview) return;
  // An empty key hides the picture and asks for no icon; otherwise the object is switched on
  // before its icon is set.
  Show(&preview->GetGameObject(), !skinKey.empty());
  if (!skinKey.empty()) preview->ShowPlayerSkinIcon(skinKey);
}

void LiveEventBuddyRescuePopupItem::SetSliderValues(int current, int maximum) {
  if (engine::ui::Slider* slider = m_slider.Get()) {
    // The maximum goes in first so that the value is set against the new range. For 3 of 10 the
    // slider gets 10, then 3, and the text reads 3/10.
    slider->SetMaxValue(static_cast<float>(maximum));
    slider->SetValue(static_cast<float>(current));
  }
  if (BaseTextComponent* text = m_sliderText.Get()) text->SetText(std::to_string(current) + "/" + std::to_string(maximum));
}

// --- the popup -------------------------------------------------------------------------------

void LiveEventBuddyRescuePopupController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* play = m_play.Get()) play->OnClick().AddListener([this] { OnPlayButtonTapped(); });
  if (engine::ui::Button* close = m_close.Get()) close->OnClick().AddListener([this] { OnCloseButtonTapped(); });
  // Each listener holds its own index by value, so the second item's button passes 1; the skin at
  // that place is looked up only at the tap.
  for (std::size_t i = 0; i < kItems; ++i)
    if (LiveEventBuddyRescuePopupItem* item = m_items[i].Get(); item && item->UseSkinButton())
      item->UseSkinButton()->OnClick().AddListener([this, i] { OnUseButonPressed(static_cast<int>(i)); });
}

void LiveEventBuddyRescuePopupController::OnEnable() {
  PopupAnalytics::DailyChallengePopupShow(*this);
  RefreshPlayButton();
  // Paired with the removal in OnDisable, which must bind the same method and object; without it
  // messages would still reach a disabled popup.
  vantrel::ads::RewardedAdLoadedMessage::AddObserver(
      AdLoadedObserver::Bind<&LiveEventBuddyRescuePopupController::HandleRewardedAdLoaded>(this));
}

void LiveEventBuddyRescuePopupController::OnDisable() {
  vantrel::ads::RewardedAdLoadedMessage::RemoveObserver(
      AdLoadedObserver::Bind<&LiveEventBuddyRescuePopupController::HandleRewardedAdLoaded>(this));
}

void LiveEventBuddyRescuePopupController::HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage&) { RefreshPlayButton(); }

void LiveEventBuddyRescuePopupController::RefreshPlayButton() {
  // A forced play enables the button even while the event is not accessible.
  if (engine::ui::Button* play = m_play.Get()) play->SetInteractable(LiveEventPopupTexts::ForcePlayEvent() || LiveEventService::IsAccessible());
  if (RichTextComponent* text = m_playText.Get()) text->SetLocalisedTextFormat(LiveEventPopupTexts::CurrentPlayButtonKey(), {});
}

void LiveEventBuddyRescuePopupController::Start() {
  // Without a current event no routine starts, the items stay as they are and IsSetUp remains
  // false.
  if (LiveEventPopupTexts::CurrentEvent()) StartRoutine(SetUp());
}

void LiveEventBuddyRescuePopupController::RefreshTexts() {
  const YolkriseLiveEvent* event = LiveEventPopupTexts::CurrentEvent();
  if (!event) return;
  if (RichTextComponent* header = m_header.Get()) {
    std::string title = Localiser::Localise(kHeaderKey);
    // Exclamation marks go because the event's name follows: "Rescue!" and "Farm" give "Rescue :
    // Farm". Only the ASCII mark is matched, a byte that never occurs inside a longer UTF-8
    // sequence, so other letters stay whole.
    title.erase(std::remove(title.begin(), title.end(), '!'), title.end());
    header->SetText(title + " : " + Localiser::Localise(event->Name));
  }
  if (RichTextComponent* duration = m_duration.Get())
    duration->SetText(LiveEventPopupTexts::FirstDay(*event) + " - " + LiveEventPopupTexts::LastDay(*event));
  RefreshPlayButton();
}

// Gives up the frame after each caged item, so the popup may fill over several frames. Hidden and
// freed items skip the wait: with one buddy freed and two caged it waits twice.
engine::Routine LiveEventBuddyRescuePopupController::SetUp() {
  const YolkriseLiveEvent* event = LiveEventPopupTexts::CurrentEvent();
  if (!event) co_return;
  RefreshTexts();
  // An event without configured colours keeps those the texts already have.
  if (const auto colors = vantrel::live_events::LiveEventColorConfig::ForEvent(*SharedAppConfig::LocalConfig(), event->ID)) {
    if (RichTextComponent* header = m_header.Get()) vantrel::live_events::LiveEventColorConfig::Apply(*header, colors->TitleColor(), colors->TitleColorMode());
    if (RichTextComponent* duration = m_duration.Get()) vantrel::live_events::LiveEventColorConfig::Apply(*duration, colors->DateColor());
    // Indexed up to kItems, so raising kItems needs another entry here or the loop reads past the
    // array.
    const std::string* itemColors[] = {&colors->Skin1TextColor(), &colors->Skin2TextColor(), &colors->Skin3TextColor()};
    for (std::size_t i = 0; i < kItems; ++i)
      if (LiveEventBuddyRescuePopupItem* item = m_items[i].Get()) item->SetStatusTextColor(*itemColors[i]);
  }

  // The buddies are the event's skin missions, in order; one item past them stays hidden.
  std::vector<LiveEventMission> buddies;
  // The missions are copied into the routine's own frame, so the reference taken in the loop below
  // stays valid across the waits.
  for (const LiveEventMission& mission : LiveEventMissionService::GetAllMissions())
    if (mission.RewardType == 2) buddies.push_back(mission);
  const std::vector<SkinRuleState> rules = LiveEventService::EventSkinUnlockRules();
  const std::string working = LiveEventService::GetCurrentLockedEventSkin();
  const bool keyText = SharedAppConfig::LocalConfig()->EnableFeatures.ShowBuddyRescueLiveEventItemSliderText;
  for (std::size_t i = 0; i < kItems; ++i) {
    LiveEventBuddyRescuePopupItem* item = m_items[i].Get();
    if (!item) continue;
    // Mission and rule at the same place are taken as one buddy, so both lists must come in the
    // same order.
    const std::string skin = BuddyRuleSkin(rules, i);
    if (i >= buddies.size() || skin.empty()) {
      item->GetGameObject().SetActive(false);
      continue;
    }
    item->GetGameObject().SetActive(true);
    const LiveEventMission& mission = buddies[i];
    const bool keyMission = mission.MissionType == LiveEventMission::CollectBuddyRescueKey;
    item->SetSkinPreviewImage(skin);
    // Either sign is enough: a completed mission frees the buddy before its rule is marked
    // unlocked, and an unlocked rule does so whatever the mission's progress.
    if (LiveEventPopupTexts::MissionCompleted(mission) || rules[i].Unlocked) {
      item->SetCageVisibility(false);
      item->SetStatusTextVisibility(false);
      item->SetSliderVisibility(false);
      item->SetUseSkinVisibility(true);
      continue;
    }
    item->SetCageVisibility(true);
    item->SetStatusTextVisibility(true);
    item->SetSliderVisibility(true);
    item->SetUseSkinVisibility(false);
    // Progress is shown only for the skin the event is working towards; other caged buddies ask
    // for the one before.
    if (skin == working) {
      const int required = mission.RequiredProgress, current = mission.CurrentProgress;
      // Two keys of five read as the key sprite and 2/5, while other missions put the required
      // number into their own description.
      if (keyMission)
        item->SetStatusText(std::string(kKeySprite) + std::to_string(current) + "/" + std::to_string(required));
      else
        item->SetStatusTextFormat(mission.Description, {std::int64_t{required}});
      item->SetSliderValues(current, required);
      // The status line of a key mission already carries the count, so the slider repeats it only
      // when the feature is on.
      item->SetSliderTextVisibility(!keyMission || keyText);
    } else {
      // The zero-based index serves as the one-based number of the buddy before: the third item
      // has index 2 and names buddy 2. The slider switched on above goes off again.
      item->SetStatusTextFormat(kUnlockPreviousKey, {static_cast<std::int64_t>(i)});
      item->SetSliderVisibility(false);
    }
    co_await engine::NextFrame();
  }
  // Set only once the last item is done, so it stays false during the waits.
  m_setUp = true;
}

void LiveEventBuddyRescuePopupController::OnPlayButtonTapped() {
  // Read once, so the check, the start and the reset below agree. Forcing lifts the access check
  // but not the active one, and it is used up by a single start.
  const bool forced = LiveEventPopupTexts::ForcePlayEvent();
  if (!LiveEventService::IsActive() || (!LiveEventService::IsAccessible() && !forced)) return;
  PopupAnalytics::DailyChallengePopupPlay();
  GameFlowManager::HandleEventChallengeStart(forced);
  if (forced) LiveEventPopupTexts::SetForcePlayEvent(false);
  PopupService::HidePopupWithName(kPopupName, false);
}

void LiveEventBuddyRescuePopupController::OnCloseButtonTapped() {
  PopupAnalytics::DailyChallengePopupClose();
  PopupService::HidePopupWithName(kPopupName, false);
}

void LiveEventBuddyRescuePopupController::OnUseButonPressed(int index) {
  if (!LiveEventPopupTexts::CurrentEvent() || index < 0) return;
  // The negative check above must come first, as the cast would turn -1 into a huge index.
  const std::string skin = BuddyRuleSkin(LiveEventService::EventSkinUnlockRules(), static_cast<std::size_t>(index));
  if (skin.empty() || static_cast<std::size_t>(index) >= kItems) return;
  // Raised before the selection changes, so the flag is already set while SetSelectedSkin runs.
  CurrentUnlockedSkinsFacade::SetDidEquipSkinFromPopup(true);
  CurrentUnlockedSkinsFacade::SetSelectedSkin(skin);
  PopupService::HidePopupWithName(kSkinUnlockPopup, false);
  // Going through the close handler also records the close in the analytics.
  OnCloseButtonTapped();
  GameFlowManager::HandleSkinButtonPressed();
}

}  // namespace yolkrise
