#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace vantrel::ads {

/// A rewarded provider's loaded state changed. Declared in the core so that the offers of
/// the layers below the advert layer can wait for a video too.
class RewardedAdLoadedMessage : public observing::TypedObserverMessage<RewardedAdLoadedMessage> {
 public:
  bool IsLoaded = false;
  static void NotifyObservers(bool isLoaded) {
    RewardedAdLoadedMessage message;
    message.IsLoaded = isLoaded;
    NotifyAndDispose(message);
  }
};

}  // namespace vantrel::ads
