#pragma once

#include "core/runtime/static_slot.hpp"

namespace vantrel::analytics {

/// The analytics layer's cloud-messaging network.
class ICloudMessaging {
 public:
  virtual ~ICloudMessaging() = default;
  /// Now, or right after the analytics service when that is not initialised yet.
  virtual void InitializeCloudMessaging() = 0;
};

/// The cloud-messaging facade; does nothing while no network is registered.
class CloudMessaging {
 public:
  /// The analytics layer registers its network; null unregisters it.
  static void Register(ICloudMessaging* network) { s_network = network; }
  static void InitializeCloudMessaging() {
    if (s_network) s_network->InitializeCloudMessaging();
  }

 private:
  static inline vantrel::runtime::StaticSlot<ICloudMessaging*> s_network;
};

}  // namespace vantrel::analytics
