#pragma once

#include <chrono>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the app-inactivity manager offers the post-game chain and the return-user popup.
class IAppInactivityManager {
 public:
  virtual ~IAppInactivityManager() = default;
  virtual std::chrono::system_clock::time_point AppInactiveStartDate() const = 0;
  virtual std::chrono::system_clock::time_point AppActiveStartDate() const = 0;
  virtual std::chrono::seconds AppInactivityTimeSpan() const = 0;
  virtual void ToggleReturnUserRewardPopup() = 0;
  virtual void SetReturnUserPopupActive(bool active) = 0;
};

/// The app-inactivity facade; without a manager the dates read as the minimum date-time, the
/// absence as zero, and the commands do nothing.
class AppInactivityUtility {
 public:
  static void Register(IAppInactivityManager* manager) { s_manager = manager; }
  static void Unregister(const IAppInactivityManager* manager) {
    if (s_manager == manager) s_manager = nullptr;
  }
  static std::chrono::system_clock::time_point AppInactiveStartDate() {
    return s_manager ? s_manager->AppInactiveStartDate() : std::chrono::system_clock::time_point::min();
  }
  static std::chrono::system_clock::time_point AppActiveStartDate() {
    return s_manager ? s_manager->AppActiveStartDate() : std::chrono::system_clock::time_point::min();
  }
  static std::chrono::seconds AppInactivityTimeSpan() {
    return s_manager ? s_manager->AppInactivityTimeSpan() : std::chrono::seconds::zero();
  }
  static void ToggleReturnUserRewardPopup() {
    if (s_manager) s_manager->ToggleReturnUserRewardPopup();
  }
  static void ToggleReturnUserPopupActive(bool active) {
    if (s_manager) s_manager->SetReturnUserPopupActive(active);
  }

 private:
  static inline vantrel::runtime::StaticSlot<IAppInactivityManager*> s_manager;
};

}  // namespace yolkrise
