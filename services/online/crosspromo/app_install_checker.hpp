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

/// The desktop build has no other applications: every package is not installed, without an
/// error. A test installs a checker of its own.
class DesktopAppInstallChecker final : public AppInstallCheckerBase {
 public:
  bool IsAppInstalled(const std::string&) override { return false; }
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

/// Tests for and starts another installed application by its package name. Nothing in the
/// game calls it. On the desktop no other application can be started: both answer false.
class AppLauncher {
 public:
  static bool IsAppInstalled(const std::string& packageName);
  static bool OpenApp(const std::string& packageName);
};

}  // namespace vantrel::cross_promo
