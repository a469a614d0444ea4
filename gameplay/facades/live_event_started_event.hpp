#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Sent by the live events when they start an event that was ready (its state brought up to
/// date through `LiveEventService::HandleEventState`); the title re-arranges its challenge area.
class LiveEventStartedEvent : public vantrel::observing::TypedObserverMessage<LiveEventStartedEvent> {};

}  // namespace yolkrise
