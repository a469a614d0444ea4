#pragma once

#include <vector>

#include "core/observing/typed_observer_message.hpp"
#include "services/online/credits/credits_info.hpp"

namespace vantrel::redeem_credits {

/// Sent with the credits of one reply that hold records.
class CreditsReceivedMessage : public observing::TypedObserverMessage<CreditsReceivedMessage> {
 public:
  std::vector<CreditsInfo> Credits;

  using TypedObserverMessage::NotifyObservers;
  static void NotifyObservers(std::vector<CreditsInfo> credits) {
    CreditsReceivedMessage message;
    message.Credits = std::move(credits);
    NotifyAndDispose(message);
  }
};

}  // namespace vantrel::redeem_credits
