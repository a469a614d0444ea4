#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/android_bridge.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {

/// How the desktop share sheet answers a share: the target the player picked, whether the
/// share went through, or no answer at all (the player dismissed the sheet).
struct DesktopShareAnswer {
  std::string method = "Desktop";
  bool completed = true;
  bool silent = false;
};

/// The desktop's answers for the maker's sharing, storage, mail and support-chat plug-ins,
/// installed on the Android bridge by whoever first needs them while nothing else (a test's
/// script) is installed. Each does something a person or a test can see:
/// - "…utils.ShareUtils": "Share" (context, caption, picture path) copies the picture and the
///   caption into the data folder's "Shared/" and answers on the receiver object and method
///   it was given ("SetReceiverClassName", "SetReceiverMethodName") with
///   {"Method": …, "Completed": …}, as scripted by `ScriptShareSheet`; a missing picture fails
///   the call;
/// - "…utils.StorageUtils": storage is writable, both paths are the data folder;
/// - "…mail.MailPlugin": "sendMail" (to, subject, body) writes the mail into "Outbox/";
/// - "com.vantrel.querymate.Querymate": records every call; "isTapEngineNotification" answers
///   what `SetTapEngineNotification` set. No chat opens on the desktop.
class DesktopSocialPlugins {
 public:
  static constexpr std::string_view kShareUtilsClass = "com.vantrel.engineplugins.utils.ShareUtils";
  static constexpr std::string_view kStorageUtilsClass = "com.vantrel.engineplugins.utils.StorageUtils";
  static constexpr std::string_view kMailClass = "com.vantrel.engineplugins.mail.MailPlugin";
  static constexpr std::string_view kQuerymateClass = "com.vantrel.querymate.Querymate";
  static constexpr std::string_view kSharedFolder = "Shared";
  static constexpr std::string_view kOutboxFolder = "Outbox";
  static constexpr std::string_view kCaptionFile = "caption.txt";

  /// Installs the desktop's plug-in of the class unless one is installed; whether one is now.
  static bool EnsureInstalled(std::string_view className);

  static void ScriptShareSheet(DesktopShareAnswer answer) { s_answer = std::move(answer); }
  static void SetTapEngineNotification(bool tapped) { s_tapped = tapped; }
  /// The support-chat calls so far: the method name, then its text arguments joined by "|".
  static const std::vector<std::string>& QuerymateCalls() { return s_querymateCalls; }
  static std::filesystem::path SharedFolder();
  static std::filesystem::path OutboxFolder();
  static void Reset();

 private:
  static std::shared_ptr<AndroidPlugin> ShareUtils();
  static std::shared_ptr<AndroidPlugin> StorageUtils();
  static std::shared_ptr<AndroidPlugin> Mail();
  static std::shared_ptr<AndroidPlugin> Querymate();

  static inline DesktopShareAnswer s_answer;
  static inline bool s_tapped = false;
  static inline std::vector<std::string> s_querymateCalls;
  // A test's scripted answers go with the test.
  static inline StaticReset s_reset{&Reset};
};

}  // namespace engine
