/*
 * Keeps the record of which event has been greeted, and runs the popup that does the greeting. The
 * manager loads the record from the settings store and registers with LoadInPopupUtility, through
 * which the popup marks itself shown as it is enabled. The popup then fills its texts and icons
 * from the current event and follows rewarded-ad messages until it is disabled.
 */
#include "events/popups/load_in_popup.hpp"

#include <chrono>
#include <string>

#include "core/facades/popup_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/image.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/liveevents/yolkrise_live_event_service.hpp"
#include "events/popups/live_event_free_game.hpp"
#include "events/popups/live_event_popup.hpp"
#include "events/popups/live_event_skin_icons.hpp"
#include "events/popups/popup_analytics.hpp"
#include "gameplay/facades/live_event_service.hpp"

namespace yolkrise {

namespace {

using AdLoadedObserver = vantrel::observing::Observer<vantrel::ads::RewardedAdLoadedMessage>;

constexpr const char* kNoEventWarning = "Showing live event popup w/o active live event";

}  // namespace

// --- the manager -----------------------------------------------------------------------------

engine::Routine LoadInPopupManagerComponent::InitialiseComponent() {
  LoadInPopupUtility::Register(this);
  m_shown = vantrel::SettingsStoreUtility::GetBool(kShownKey, false);
  CheckLastDay();
  co_return;
}

// It is const because DidShowLoadInPopup calls it, which is why the two fields it changes are
// mutable. While no event is known it returns without setting m_lastDayChecked, so a later call
// tries again.
void LoadInPopupManagerComponent::CheckLastDay() const {
  if (m_lastDayChecked) return;
  const auto* service = dynamic_cast<const YolkriseLiveEventService*>(LiveEventService::Manager());
  if (!service || !service->LiveEvent()) return;
  // Set before the time is judged: a run that meets its event with days to spare does not clear
  // the flag later, even if the last day begins meanwhile.
  m_lastDayChecked = true;
  // Whole days are rounded down: 30 hours left gives 1 and keeps the flag, 23 hours gives 0 and
  // clears it.
  if (std::chrono::floor<std::chrono::days>(service->TimeLeftBeforeEventEnd()).count() > 0) return;
  m_shown = false;
  vantrel::SettingsStoreUtility::SetBool(kShownKey, false);
}

bool LoadInPopupManagerComponent::DidShowLoadInPopup() const {
  CheckLastDay();
  if (!m_shown) return false;
  // Shown for another event: this one has not been greeted.
  const auto current = LiveEventService::CurrentEventID();
  // With no current event the flag alone answers. Otherwise the stored ID must match: a greeting
  // stored for event 7 does not count for event 8.
  return !current || vantrel::SettingsStoreUtility::GetInt(kShownEventKey, -1) == *current;
}

void LoadInPopupManagerComponent::SetDidShowLoadInPopup(bool shown) {
  CheckLastDay();  // before the new value, which the rule is not to undo
  m_shown = shown;
  vantrel::SettingsStoreUtility::SetBool(kShownKey, shown);
  // Setting false leaves the old ID in place, which does no harm because DidShowLoadInPopup tests
  // the flag first.
  if (const auto current = LiveEventService::CurrentEventID(); shown && current)
    vantrel::SettingsStoreUtility::SetInt(kShownEventKey, *current);
}

void LoadInPopupManagerComponent::OnDestroy() {
  LoadInPopupUtility::Unregister(this);
}

// --- the popup -------------------------------------------------------------------------------

void LoadInPopupController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* play = m_play.Get()) play->OnClick().AddListener([this] { OnPlayButtonPressed(); });
  if (engine::ui::Button* close = m_close.Get()) close->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void LoadInPopupController::SetPlayButtonSprites(bool enabled) { m_sprites.Apply(m_play.Get(), enabled); }

void LoadInPopupController::HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message) {
  SetPlayButtonSprites(message.IsLoaded);
}

void LoadInPopupController::OnEnable() {
  // Added ahead of the early return below, because OnDisable removes the observer whether or not
  // an event was found.
  vantrel::ads::RewardedAdLoadedMessage::AddObserver(AdLoadedObserver::Bind<&LoadInPopupController::HandleRewardedAdLoaded>(this));
  LiveEventFreeGameOfferUtility::SetLoadInPopupOnScreen(true);
  LoadInPopupUtility::SetDidShowLoadInPopup(true);
  const YolkriseLiveEvent* event = LiveEventPopupTexts::CurrentEvent();
  if (!event) {
    engine::Log::Warning(kNoEventWarning);
    return;
  }
  if (BaseTextComponent* header = m_header.Get()) header->SetLocalisedTextFormat(event->Name, {});
  if (BaseTextComponent* duration = m_duration.Get())
    duration->SetLocalisedTextFormat(kDatesKey, {LiveEventPopupTexts::FirstDay(*event), LiveEventPopupTexts::LastDay(*event)});
  // The popup opens with the playable look; a later ad message may switch it.
  SetPlayButtonSprites(true);
  // One icon per buddy the event has; an icon past the event's rules stays hidden.
  ShowFirstRewardSkins(m_previews, LiveEventService::EventSkinUnlockRules());
}

void LoadInPopupController::OnDisable() {
  vantrel::ads::RewardedAdLoadedMessage::RemoveObserver(AdLoadedObserver::Bind<&LoadInPopupController::HandleRewardedAdLoaded>(this));
  LiveEventFreeGameOfferUtility::SetLoadInPopupOnScreen(false);
}

void LoadInPopupController::OnDestroy() {
  // Repeats what OnDisable does, so the on-screen mark cannot outlive the popup.
  LiveEventFreeGameOfferUtility::SetLoadInPopupOnScreen(false);
  BasePopupController::OnDestroy();
}

// Counted from the icons' active flags at each call, with no stored total, so before the first
// fill it reflects the template's own state.
int LoadInPopupController::ShownSkinCount() const {
  int count = 0;
  for (const auto& preview : m_previews)
    if (preview.Get() && SkinIconPlace(*preview.Get()).ActiveSelf()) ++count;
  return count;
}

void LoadInPopupController::OnPlayButtonPressed() {
  LiveEventService::SetDidDisplayEventChallengePopup(true);
  PopupService::ShowPopupWithName(kBuddyRescuePopup);
  // Reusing the close path means a press on play is also reported to analytics as a close.
  OnCloseButtonPressed();
}

void LoadInPopupController::OnCloseButtonPressed() {
  PopupAnalytics::LoadInPopupClose();
  PopupService::HidePopupWithName(kPopupName, false);
}

}  // namespace yolkrise
