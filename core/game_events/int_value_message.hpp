/*
 * Wraps an advert format in a message that lives on the stack for one notification.
 */
#pragma once

#include "core/facades/ad_format.hpp"
#include "core/observing/typed_observer_message.hpp"

namespace vantrel::runtime {

/// Carries one advert format to its observers.
class IntValueMessage : public observing::TypedObserverMessage<IntValueMessage> {
 public:
  IntValueMessage() = default;
  explicit IntValueMessage(ads::AdFormat format) : Format(format) {}

  ads::AdFormat Format = ads::AdFormat::RewardedVideo;

  using TypedObserverMessage::NotifyObservers;
  // Declaring this overload would hide the base ones of the same name, hence the using-declaration
  // before it.
  static void NotifyObservers(ads::AdFormat format) {
    IntValueMessage message(format);
    NotifyAndDispose(message);
  }
};

}  // namespace vantrel::runtime
