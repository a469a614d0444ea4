#pragma once

#include <atomic>
#include <string_view>

namespace vantrel::runtime {

/// Short notices for the developer (a skin unlocked, the daily streak). On this platform
/// a toast is a verbose log line, so it also needs the runtime logger switched on.
class Toast {
 public:
  static void SetEnabled(bool enabled) { s_toastEnabled.store(enabled, std::memory_order_relaxed); }
  static bool ToastEnabled() { return s_toastEnabled.load(std::memory_order_relaxed); }
  /// `longDisplay` is a display option of phone toasts; nothing is shown here, so it is ignored.
  static void ShowToast(std::string_view message, bool longDisplay);

 private:
  static inline std::atomic<bool> s_toastEnabled{true};
};

}  // namespace vantrel::runtime
