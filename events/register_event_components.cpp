/*
 * Adds the event managers, popups, popup items and title banners to a component registry supplied
 * by the caller. Each type gets its own Register call, and types with button handlers chain Method
 * calls onto the result, pairing a text name with a member function pointer. No component is
 * created here and no state is kept, so calling the function again repeats every registration.
 */
#include "events/register_event_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "events/challenges/daily_challenge_manager_component.hpp"
#include "events/liveevents/live_event_manager_component.hpp"
#include "events/liveevents/live_event_mission_manager_component.hpp"
#include "events/popups/buddy_rescue_popup.hpp"
#include "events/popups/daily_challenge_popups.hpp"
#include "events/popups/live_event_complete_popup.hpp"
#include "events/popups/live_event_free_game.hpp"
#include "events/popups/live_event_popup.hpp"
#include "events/popups/live_event_popup_classic.hpp"
#include "events/popups/live_event_reminder_popup.hpp"
#include "events/popups/load_in_popup.hpp"
#include "events/popups/title_banners.hpp"

namespace yolkrise::events {

// The compiler checks the member pointers but not the strings beside them: renaming a handler in
// C++ forces a change to the pointer, while the text name stays as it was. Treat the strings as
// names in their own right and change one only together with whatever refers to it.
void RegisterEventComponents(engine::ComponentRegistry& registry) {
  registry.Register<DailyChallengeManagerComponent>();
  registry.Register<LiveEventManagerComponent>();
  registry.Register<LiveEventMissionManagerComponent>();
  // The two item types have no Method chain, so they are registered by type alone and expose no
  // handler by name.
  registry.Register<LiveEventRewardRowItemController>();
  registry.Register<LiveEventSkinPreviewItemController>();
  registry.Register<LiveEventPopupNewController>()
      .Method("OnPlayButtonTapped", &LiveEventPopupNewController::OnPlayButtonTapped)
      .Method("OnCloseButtonTapped", &LiveEventPopupNewController::OnCloseButtonTapped);
  registry.Register<LiveEventFreeGamePopupController>()
      .Method("OnPlayButtonPressed", &LiveEventFreeGamePopupController::OnPlayButtonPressed)
      .Method("OnCloseButtonPressed", &LiveEventFreeGamePopupController::OnCloseButtonPressed);
  // Registers the same two handler names as LiveEventPopupNewController. They don't mix, because
  // each chain hangs off its own Register call and points into its own class. These popups say
  // "Tapped" where others say "Pressed", so a name can't be copied from one popup to another
  // unchecked.
  registry.Register<LiveEventPopupController>()
      .Method("OnPlayButtonTapped", &LiveEventPopupController::OnPlayButtonTapped)
      .Method("OnCloseButtonTapped", &LiveEventPopupController::OnCloseButtonTapped);
  registry.Register<LiveEventReminderPopupController>()
      .Method("OnRemindButtonPressed", &LiveEventReminderPopupController::OnRemindButtonPressed)
      .Method("OnCloseButtonPressed", &LiveEventReminderPopupController::OnCloseButtonPressed);
  registry.Register<LiveEventCompletePopup>().Method("OnCloseButtonPressed", &LiveEventCompletePopup::OnCloseButtonPressed);
  registry.Register<LiveEventBuddyRescuePopupItem>();
  registry.Register<LiveEventBuddyRescuePopupController>()
      .Method("OnPlayButtonTapped", &LiveEventBuddyRescuePopupController::OnPlayButtonTapped)
      .Method("OnCloseButtonTapped", &LiveEventBuddyRescuePopupController::OnCloseButtonTapped);
  registry.Register<DailyChallengePopupController>()
      .Method("OnPlayButtonPressed", &DailyChallengePopupController::OnPlayButtonPressed)
      .Method("OnCloseButtonPressed", &DailyChallengePopupController::OnCloseButtonPressed);
  // The one popup here whose first handler is an unlock rather than a play or remind action; its
  // close handler follows the "Pressed" spelling.
  registry.Register<DailyChallengeTimeOutPopupController>()
      .Method("OnUnlockButtonPressed", &DailyChallengeTimeOutPopupController::OnUnlockButtonPressed)
      .Method("OnCloseButtonPressed", &DailyChallengeTimeOutPopupController::OnCloseButtonPressed);
  registry.Register<LoadInPopupManagerComponent>();
  registry.Register<LoadInPopupController>()
      .Method("OnPlayButtonPressed", &LoadInPopupController::OnPlayButtonPressed)
      .Method("OnCloseButtonPressed", &LoadInPopupController::OnCloseButtonPressed);
  // Only the two public button handlers are named. Awake, OnEnable and OnDisable are virtual
  // overrides and need no entry. TitleBannerContent, from the same header, is a builder rather
  // than a behaviour, and goes through InstallTitleBanners instead.
  registry.Register<LiveEventBannerController>()
      .Method("OnPlayButtonPressed", &LiveEventBannerController::OnPlayButtonPressed)
      .Method("OnInfoButtonPressed", &LiveEventBannerController::OnInfoButtonPressed);
  registry.Register<DailyChallengeBannerController>()
      .Method("OnPlayButtonPressed", &DailyChallengeBannerController::OnPlayButtonPressed)
      .Method("OnInfoButtonPressed", &DailyChallengeBannerController::OnInfoButtonPressed);
}

}  // namespace yolkrise::events
