/*
 * Fills the popup that announces an event before it starts and handles its two buttons. Every
 * enable looks up the upcoming event and pushes its name, day count, picture, skins and colours
 * into whichever widgets the template wired. The remind button looks the event up again instead of
 * keeping the one displayed. Both buttons end by hiding the popup by name.
 */
#include "events/popups/live_event_reminder_popup.hpp"

#include <memory>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/log/log.hpp"
#include "events/liveevents/live_event_assets.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/liveevents/yolkrise_live_event_service.hpp"
#include "events/popups/live_event_skin_icons.hpp"
#include "gameplay/facades/live_event_service.hpp"

namespace yolkrise {

namespace {

constexpr const char* kReminderNoEventWarning = "Showing live event popup w/o active live event";

std::shared_ptr<YolkriseLiveEvent> ReminderUpcomingEvent() {
  // The upcoming event is known only to the concrete service, hence the cast. A missing manager or
  // one of another type gives null, which callers treat like having no upcoming event.
  const auto* service = dynamic_cast<const YolkriseLiveEventService*>(LiveEventService::Manager());
  return service ? service->UpcomingLiveEvent() : nullptr;
}

}  // namespace

void LiveEventReminderPopupController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* remind = m_remind.Get()) remind->OnClick().AddListener([this] { OnRemindButtonPressed(); });
  if (engine::ui::Button* close = m_close.Get()) close->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void LiveEventReminderPopupController::OnEnable() {
  const std::shared_ptr<YolkriseLiveEvent> event = ReminderUpcomingEvent();
  // Leaving here keeps the widgets and m_shownSkins as the previous enable or the template set
  // them.
  if (!event) {
    engine::Log::Warning(kReminderNoEventWarning);
    return;
  }
  const engine::Sprite& background = event->EventAssets().PopupReminderBG;
  // The backdrop stays clear until the event brings its picture.
  if (engine::ui::Image* image = m_background.Get(); image && background) {
    image->SetSprite(background);
    image->SetColor(engine::Color{1, 1, 1, 1});
  }
  if (RichTextComponent* header = m_header.Get()) header->SetLocalisedTextFormat(event->Name, {});
  if (RichTextComponent* duration = m_duration.Get()) duration->SetLocalisedTextFormat(kDaysLeftKey, {static_cast<std::int64_t>(event->DaysLeftBeforeEvent())});
  // The result counts icons really filled: two rewarding rules and three wired icons give 2.
  m_shownSkins = ShowFirstRewardSkins(m_previews, YolkriseLiveEventService::SkinRuleStatesOf(*event));
  // An event without a colour entry keeps the colours the texts already have.
  if (const auto colors = vantrel::live_events::LiveEventColorConfig::ForEvent(*SharedAppConfig::LocalConfig(), event->ID)) {
    if (RichTextComponent* header = m_header.Get()) vantrel::live_events::LiveEventColorConfig::Apply(*header, colors->TitleColor(), colors->TitleColorMode());
    if (RichTextComponent* duration = m_duration.Get()) vantrel::live_events::LiveEventColorConfig::Apply(*duration, colors->DateColor());
  }
}

void LiveEventReminderPopupController::OnRemindButtonPressed() {
  // If the event is no longer upcoming when the button is pressed, nothing is stored, but the
  // popup still closes.
  if (const std::shared_ptr<YolkriseLiveEvent> event = ReminderUpcomingEvent())
    YolkriseLiveEventService::SetOptedInReminderForLiveEventID(event->ID);
  PopupService::HidePopupWithName(kPopupName, false);
}

void LiveEventReminderPopupController::OnCloseButtonPressed() { PopupService::HidePopupWithName(kPopupName, false); }

}  // namespace yolkrise
