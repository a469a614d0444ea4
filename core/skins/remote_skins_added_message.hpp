#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Posted when skins delivered by the backend have been added to the skin database.
class RemoteSkinsAddedMessage : public vantrel::observing::TypedObserverMessage<RemoteSkinsAddedMessage> {};

}  // namespace yolkrise
