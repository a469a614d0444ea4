#pragma once

#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/observing/typed_observer_message.hpp"

namespace vantrel::ads {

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
