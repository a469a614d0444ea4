#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace vantrel::ads {

/// A rewarded provider's loaded state changed.
class RewardedAdLoadedMessage : public observing::TypedObserverMessage<RewardedAdLoadedMessage> {
 public:
  bool IsLoaded = false;
  static void NotifyObservers(bool isLoaded) {
    RewardedAdLoadedMessage message;
    message.IsLoaded = isLoaded;
    NotifyAndDispose(message);
  }
};

/// An interstitial loaded (true), or was dismissed or could not load (false).
class InterstitialAdStateMessage : public observing::TypedObserverMessage<InterstitialAdStateMessage> {
 public:
  bool IsLoaded = false;
  static void NotifyObservers(bool isLoaded) {
    InterstitialAdStateMessage message;
    message.IsLoaded = isLoaded;
    NotifyAndDispose(message);
  }
};

}  // namespace vantrel::ads
