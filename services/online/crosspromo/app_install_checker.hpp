#pragma once

#include <memory>
#include <string>

namespace vantrel::cross_promo {

/// Tells whether another application is installed, so that promotions of installed games can
/// be hidden.
class AppInstallCheckerBase {
 public:
  virtual ~AppInstallCheckerBase() = default;
  virtual bool IsAppInstalled(const std::string& packageName) = 0;
};

/// The desktop stands in for the phone's package manager with the device profile's list of
/// installed packages (none unless the profile names some), without an error. A test may
/// install a checker of its own.
class DesktopAppInstallChecker final : public AppInstallCheckerBase {
 public:
  bool IsAppInstalled(const std::string& packageName) override;
};

/// The one checker, made on first use.
class AppInstallChecker {
 public:
  /// False when the checker fails (logged).
  static bool IsAppInstalled(const std::string& packageName);
  static void Install(std::unique_ptr<AppInstallCheckerBase> checker) { s_checker = std::move(checker); }
  static void Reset() { s_checker.reset(); }

 private:
  static inline std::unique_ptr<AppInstallCheckerBase> s_checker;
};

/// Tests for and starts another installed application by its package name: a promotion of a
/// game the player already has starts that game instead of opening its store page. On the
/// desktop the start is the platform's record of it.
class AppLauncher {
 public:
  static bool IsAppInstalled(const std::string& packageName);
  static bool OpenApp(const std::string& packageName);
};

}  // namespace vantrel::cross_promo
