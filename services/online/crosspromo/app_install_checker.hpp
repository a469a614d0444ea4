#pragma once

#include <functional>
#include <string_view>

#include "engine/statics/static_reset.hpp"

namespace vantrel::crosspromo {

/// Whether another application is installed, so promotions of games the player has can be
/// left out. The desktop has no other applications: nothing is installed unless a test says
/// otherwise.
class AppInstallChecker {
 public:
  using Check = std::function<bool(std::string_view packageName)>;
  static bool IsAppInstalled(std::string_view packageName) { return s_check && s_check(packageName); }
  /// Answers in place of the platform (tests); empty restores "nothing installed".
  static void SetCheck(Check check) { s_check = std::move(check); }
  static void Reset() { s_check = nullptr; }

 private:
  static inline Check s_check;
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace vantrel::crosspromo
