/*
 * Congratulates the player once on a finished live event. Start fetches the event from the running
 * service, hides the popup if that event was congratulated before, and otherwise marks it and
 * fills in dates, reward skins and colours. The mark lives in the service, not in the popup, so it
 * also holds for a later instance.
 */
#include "events/popups/live_event_complete_popup.hpp"

#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/log/log.hpp"
#include "events/liveevents/live_event_assets.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/liveevents/yolkrise_live_event_service.hpp"
#include "events/popups/live_event_popup.hpp"
#include "events/popups/live_event_skin_icons.hpp"
#include "gameplay/facades/live_event_service.hpp"

namespace yolkrise {

void LiveEventCompletePopup::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* close = m_close.Get()) close->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void LiveEventCompletePopup::Start() {
  // The cast gives null when there is no manager or it is of another type; the popup then stays
  // unfilled.
  auto* service = dynamic_cast<YolkriseLiveEventService*>(LiveEventService::Manager());
  const YolkriseLiveEvent* event = service ? service->LiveEvent() : nullptr;
  if (!event) return;
  if (service->CompletionShown()) {
    // Its last skin can be announced only once, but a queue restored from an old save may
    // bring it back: the event was congratulated already.
    engine::Log::Info("Live event complete popup: event " + std::to_string(event->ID) + " was congratulated already");
    PopupService::HidePopupWithName(kPopupName, true);
    return;
  }
  // Marked before anything is filled in, so another Start for the same event takes the branch
  // above.
  service->MarkCompletionShown();
  if (RichTextComponent* date = m_date.Get())
    date->SetLocalisedTextFormat(kDateKey, {LiveEventPopupTexts::FirstDay(*event), LiveEventPopupTexts::LastDay(*event)});
  // Skins are shown only once the event's assets are ready; until then the count keeps its earlier
  // value.
  if (event->AssetsReady()) m_shownSkins = ShowFirstRewardSkins(m_previews, YolkriseLiveEventService::SkinRuleStatesOf(*event));
  // Without colours for this event the texts keep their own.
  if (const auto colors = vantrel::live_events::LiveEventColorConfig::ForEvent(*SharedAppConfig::LocalConfig(), event->ID)) {
    if (RichTextComponent* header = m_header.Get()) vantrel::live_events::LiveEventColorConfig::Apply(*header, colors->TitleColor());
    if (RichTextComponent* date = m_date.Get()) vantrel::live_events::LiveEventColorConfig::Apply(*date, colors->DateColor());
    if (RichTextComponent* completed = m_completed.Get())
      vantrel::live_events::LiveEventColorConfig::Apply(*completed, colors->CompletePopupTextColor());
  }
}

void LiveEventCompletePopup::OnCloseButtonPressed() { PopupService::HidePopupWithName(kPopupName, false); }

}  // namespace yolkrise
