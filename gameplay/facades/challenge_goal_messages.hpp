#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Sent by the live events when the running challenge's buddy-rescue key requirement is met.
class BuddyRescueKeyRequirementMetEvent : public vantrel::observing::TypedObserverMessage<BuddyRescueKeyRequirementMetEvent> {};

/// Sent by the live events when a skin mission other than the key mission unlocks its skin.
class EventSkinUnlockedEvent : public vantrel::observing::TypedObserverMessage<EventSkinUnlockedEvent> {};

}  // namespace yolkrise
