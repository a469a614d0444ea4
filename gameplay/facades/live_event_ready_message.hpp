#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Sent by the live events when the current live event has loaded and is ready.
class LiveEventReadyMessage : public vantrel::observing::TypedObserverMessage<LiveEventReadyMessage> {};

}  // namespace yolkrise
