#pragma once

#include <string>
#include <string_view>

namespace vantrel::runtime {

/// Argument checks that throw std::invalid_argument, and can be switched off as a whole.
class Guard final {
 public:
  Guard() = delete;

  static bool IsEnabled();
  static void SetEnabled(bool enabled);

  /// Throws with the message when the checks are on and the condition fails.
  static void Check(bool condition, std::string_view message);

  /// Throws "Argument '<name>' cannot be null." for a missing value (a null pointer, handle,
  /// optional or function: anything that tests false).
  template <class T>
  static void AgainstNull(const T& value, std::string_view name) {
    // The message is built only for a failing check: callers guard hot paths too.
    if (IsEnabled() && !static_cast<bool>(value)) Check(false, "Argument '" + std::string(name) + "' cannot be null.");
  }

  /// Throws "Argument '<name>' cannot be null or empty." for a missing or empty text.
  static void AgainstNullOrEmptyString(const char* text, std::string_view name);
  static void AgainstNullOrEmptyString(std::string_view text, std::string_view name);
};

}  // namespace vantrel::runtime
