#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Sent by a level piece's rescue key when the bird collects it, with where it stood (world x, y).
class BuddyRescueKeyCollectedMessage : public vantrel::observing::TypedObserverMessage<BuddyRescueKeyCollectedMessage> {
 public:
  float PositionX = 0.0f;
  float PositionY = 0.0f;
  static void NotifyObservers(float x, float y) {
    BuddyRescueKeyCollectedMessage message;
    message.PositionX = x;
    message.PositionY = y;
    NotifyAndDispose(message);
  }
};

/// Sent by the live events when the running challenge's buddy-rescue key requirement is met.
class BuddyRescueKeyRequirementMetEvent : public vantrel::observing::TypedObserverMessage<BuddyRescueKeyRequirementMetEvent> {};

/// Sent by the live events when a skin mission other than the key mission unlocks its skin.
class EventSkinUnlockedEvent : public vantrel::observing::TypedObserverMessage<EventSkinUnlockedEvent> {};

}  // namespace yolkrise
