#pragma once

#include "engine/statics/static_slot.hpp"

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
  /// Unregisters the network when it is the registered one.
  static void Unregister(ICloudMessaging* network) {
    if (s_network.Get() == network) s_network = nullptr;
  }
  static void InitializeCloudMessaging() {
    if (s_network) s_network->InitializeCloudMessaging();
  }

 private:
  static inline engine::StaticSlot<ICloudMessaging*> s_network;
};

}  // namespace vantrel::analytics
