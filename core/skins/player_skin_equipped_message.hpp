#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Posted after a skin-store item was equipped.
class PlayerSkinEquippedMessage : public vantrel::observing::TypedObserverMessage<PlayerSkinEquippedMessage> {};

}  // namespace yolkrise
