#pragma once

#include <functional>
#include <utility>

#include "core/runtime/static_slot.hpp"

namespace vantrel::online {

/// The backend's device-token registration; nothing while no backend manager is registered.
class LanternhubService {
 public:
  /// The backend manager installs its registration; an empty function removes it.
  static void Install(std::function<void()> registerDeviceToken) { s_register = std::move(registerDeviceToken); }
  static void RegisterDeviceToken() {
    if (s_register.Get()) s_register.Get()();
  }

 private:
  static inline vantrel::runtime::StaticSlot<std::function<void()>> s_register;
};

}  // namespace vantrel::online
