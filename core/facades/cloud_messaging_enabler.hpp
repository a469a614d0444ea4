#pragma once

#include "engine/statics/static_slot.hpp"

namespace vantrel::analytics {

/// Whether cloud messaging may start together with analytics.
class ICloudMessagingEnabler {
 public:
  virtual ~ICloudMessagingEnabler() = default;
  virtual bool CanInitializeCloudMessaging() const = 0;
};

/// The gate the analytics layer reads before it starts cloud messaging with itself; the
/// online services register the game's. Without one, messaging may start.
class CloudMessagingEnabler {
 public:
  /// Null unregisters.
  static void Register(const ICloudMessagingEnabler* enabler) { s_enabler = enabler; }
  static bool IsRegistered() { return s_enabler.Get() != nullptr; }
  static bool CanInitializeCloudMessaging() { return !s_enabler.Get() || s_enabler->CanInitializeCloudMessaging(); }

 private:
  static inline engine::StaticSlot<const ICloudMessagingEnabler*> s_enabler;
};

}  // namespace vantrel::analytics
