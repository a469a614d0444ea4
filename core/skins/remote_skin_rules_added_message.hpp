#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Posted when skin unlock rules delivered after shipping have joined the rule database.
class RemoteSkinRulesAddedMessage : public vantrel::observing::TypedObserverMessage<RemoteSkinRulesAddedMessage> {};

}  // namespace yolkrise
