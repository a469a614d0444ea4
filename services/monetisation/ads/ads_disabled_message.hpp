#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace vantrel::ads {

/// Adverts were switched off (always true as sent).
class AdsDisabledMessage : public observing::TypedObserverMessage<AdsDisabledMessage> {
 public:
  bool AdsDisabled = true;
  static void NotifyObservers(bool adsDisabled) {
    AdsDisabledMessage message;
    message.AdsDisabled = adsDisabled;
    NotifyAndDispose(message);
  }
};

}  // namespace vantrel::ads
