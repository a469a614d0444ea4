#pragma once

#include <string>

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Posted when the name-change popup closes, confirmed or not, with the player's name then.
class PlayerNameChangedEvent : public vantrel::observing::TypedObserverMessage<PlayerNameChangedEvent> {
 public:
  std::string PlayerName;

  static void NotifyObservers(std::string name) {
    PlayerNameChangedEvent message;
    message.PlayerName = std::move(name);
    NotifyAndDispose(message);
  }
};

}  // namespace yolkrise
