#pragma once

#include <cstdint>

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Sent after every change of the coin balance, with the balance after it.
class CoinCountChangedEvent : public vantrel::observing::TypedObserverMessage<CoinCountChangedEvent> {
 public:
  CoinCountChangedEvent() = default;
  explicit CoinCountChangedEvent(std::int32_t coinCount) : CoinCount(coinCount) {}

  std::int32_t CoinCount = 0;

  using TypedObserverMessage::NotifyObservers;
  static void NotifyObservers(std::int32_t coinCount) {
    CoinCountChangedEvent message(coinCount);
    NotifyAndDispose(message);
  }
};

}  // namespace yolkrise
