#pragma once

#include <string>
#include <string_view>

namespace vantrel::support {

/// The maker's mail plug-in ("…mail.MailPlugin"): hands a mail to the device's mail app.
class MailPlugin {
 public:
  static constexpr std::string_view kClass = "com.vantrel.engineplugins.mail.MailPlugin";
  /// Whether the mail app took the mail; a plug-in failure is logged and answers false.
  static bool SendMail(std::string_view to, std::string_view subject, std::string_view body);
};

/// The pre-filled support e-mail: subject "<product> Android Support", a body naming the
/// device for the support team, then room for the player's words.
class SupportEmailComposer {
 public:
  static constexpr std::string_view kSupportAddress = "support@vantrel.com";
  /// The game's name as players know it (`AppInfo::AppName` is the store identifier).
  static constexpr std::string_view kProductName = "Yolkrise";
  static constexpr std::string_view kSubjectSuffix = " Android Support";

  static void ShowEmail();
  static std::string Subject();
  static std::string Body();
  /// The system's description up to its first " /" ("Android OS 11 / API-30 (…)" gives
  /// "Android OS 11"); the whole text when it holds none.
  static std::string OperatingSystemText(std::string_view description);
};

}  // namespace vantrel::support
