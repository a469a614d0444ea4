/*
 * Builds the support mail from app, device and location data and hands it to the mail plug-in.
 * ShowEmail puts subject and body together afresh on each call and passes them to SendMail, which
 * turns a bridge failure into a log line and false.
 */
#include "services/online/support/support_email_composer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/facades/app_info.hpp"
#include "core/facades/device_info.hpp"
#include "core/facades/location_service.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/desktop_social_plugins.hpp"

namespace vantrel::support {

bool MailPlugin::SendMail(std::string_view to, std::string_view subject, std::string_view body) {
  engine::Log::Info("MailPlugin: Sending mail on Android.");
  engine::DesktopSocialPlugins::EnsureInstalled(kClass);
  try {
    const engine::AndroidValue sent = engine::AndroidBridge::CallStatic(
        kClass, "sendMail", {std::string(to), std::string(subject), std::string(body)});
    // Only a bool true counts as sent; an answer of another type reads as false.
    const bool* ok = std::get_if<bool>(&sent);
    return ok && *ok;
  } catch (const engine::AndroidBridgeError& error) {
    engine::Log::Error(fmt::format("MailPlugin: the support mail was not sent: {}", error.what()));
    return false;
  }
}

// Keeps what stands before the first " /": "Android OS 13 / API-33" becomes "Android OS 13", and a
// text without it stays whole.
std::string SupportEmailComposer::OperatingSystemText(std::string_view description) {
  const std::size_t cut = description.find(" /");
  return std::string(cut == std::string_view::npos ? description : description.substr(0, cut));
}

std::string SupportEmailComposer::Subject() { return std::string(kProductName) + std::string(kSubjectSuffix); }

std::string SupportEmailComposer::Body() {
  std::string location = online::LocationFeature::CurrentLocation();
  // The parameter is unsigned because toupper is undefined for negative values, which the bytes of
  // non-ASCII text can be as plain char.
  std::transform(location.begin(), location.end(), location.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return fmt::format("UDID: {}\nTechnical: {} / {} / {} / {}", AppInfo::Udid(), AppInfo::Version(),
                     yolkrise::DeviceInfo::GetDeviceName(),
                     OperatingSystemText(engine::DeviceProfile::Current().operatingSystem), location) +
         "\n\n(Please enter your issue here)";
}

void SupportEmailComposer::ShowEmail() { MailPlugin::SendMail(kSupportAddress, Subject(), Body()); }

}  // namespace vantrel::support
