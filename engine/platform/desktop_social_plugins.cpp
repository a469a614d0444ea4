/*
 * Plays the phone's share, storage, mail and Querymate classes on the desktop by writing files
 * under the persistent data folder and recording calls. `EnsureInstalled` puts the matching table
 * of lambdas on the Android bridge. Sharing answers later through the bridge's message queue, to
 * the receiver named beforehand, while the other methods answer directly. The scripted share
 * answer, the tapped flag and the Querymate call list are static, so they are shared by all
 * plug-ins made here until `Reset`.
 */
#include "engine/platform/desktop_social_plugins.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"

namespace engine {

namespace {

// An index past the end or an argument of another type gives an empty text, so callers need not
// check how many arguments came.
std::string SocialTextArgument(const std::vector<AndroidValue>& arguments, std::size_t index) {
  if (index >= arguments.size()) return {};
  const auto* text = std::get_if<std::string>(&arguments[index]);
  return text ? *text : std::string();
}

// Throws the bridge's own error type, which `AndroidBridge::CallStatic` passes on unchanged.
void WriteOrThrow(const std::filesystem::path& path, std::string_view bytes) {
  if (const FileResult written = WriteFileAtomically(path, bytes); !written)
    throw AndroidBridgeError(fmt::format("\"{}\" not written: {}", path.string(), written.error));
}

// The next free "mail_<n>.txt" of the outbox, so no mail replaces another.
std::filesystem::path NextMailFile(const std::filesystem::path& folder) {
  // Takes the first gap: with mail_1 and mail_3 present the next file is mail_2.
  for (int n = 1;; ++n) {
    std::filesystem::path file = folder / fmt::format("mail_{}.txt", n);
    std::error_code error;
    // `exists` gives false when the query itself fails, so an unreadable folder ends the loop and
    // the write that follows has to report the trouble.
    if (!std::filesystem::exists(file, error)) return file;
  }
}

}  // namespace

std::filesystem::path DesktopSocialPlugins::SharedFolder() { return Paths::PersistentDataPath() / kSharedFolder; }
std::filesystem::path DesktopSocialPlugins::OutboxFolder() { return Paths::PersistentDataPath() / kOutboxFolder; }

// Files already written stay, and so do the receiver names, which belong to each share plug-in.
void DesktopSocialPlugins::Reset() {
  s_answer = DesktopShareAnswer{};
  s_tapped = false;
  s_querymateCalls.clear();
}

std::shared_ptr<AndroidPlugin> DesktopSocialPlugins::ShareUtils() {
  struct Receiver {
    std::string object;
    std::string method;
  };
  // Shared by the lambdas below and kept alive by them: the two setters fill it and "Share" reads
  // it. Each call of `ShareUtils` makes its own, so two plug-ins do not mix their receivers.
  auto receiver = std::make_shared<Receiver>();
  auto plugin = std::make_shared<ScriptedAndroidPlugin>();
  plugin->On("SetReceiverClassName", [receiver](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    receiver->object = SocialTextArgument(arguments, 0);
    return {};
  });
  plugin->On("SetReceiverMethodName", [receiver](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    receiver->method = SocialTextArgument(arguments, 0);
    return {};
  });
  plugin->On("SetAuthority", [](const std::vector<AndroidValue>&) -> AndroidValue { return {}; });
  // Reads the caption from argument 1 and the picture's path from argument 2; argument 0 is not
  // used.
  plugin->On("Share", [receiver](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    const std::string caption = SocialTextArgument(arguments, 1);
    const std::filesystem::path picture = SocialTextArgument(arguments, 2);
    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(picture, &error);
    // An unreadable or empty picture throws before anything is written or answered, so no caption
    // is left without its picture.
    if (!bytes || bytes->empty())
      throw AndroidBridgeError(fmt::format("no picture to share at \"{}\" {}", picture.string(), error));
    const std::filesystem::path folder = SharedFolder();
    std::error_code made;
    // A folder that already exists is no error here. The result is not looked at, because a folder
    // that could not be made shows up in the writes below.
    std::filesystem::create_directories(folder, made);
    // Only the file name is kept, so the picture lands directly in the shared folder whatever its
    // source path was.
    WriteOrThrow(folder / picture.filename(), *bytes);
    WriteOrThrow(folder / kCaptionFile, caption);
    Log::Info(fmt::format("Share sheet: \"{}\" shared with the caption \"{}\"", picture.filename().string(), caption));
    // Without an object name there is nobody to answer, so "SetReceiverClassName" has to come
    // before "Share". The answer is only queued: the receiver hears it at the next
    // `DeliverMessages`, after this call has returned.
    if (!s_answer.silent && !receiver->object.empty()) {
      nlohmann::json answer{{"Method", s_answer.method}, {"Completed", s_answer.completed}};
      AndroidBridge::SendMessage(receiver->object, receiver->method, answer.dump());
    }
    return {};
  });
  return plugin;
}

std::shared_ptr<AndroidPlugin> DesktopSocialPlugins::StorageUtils() {
  auto plugin = std::make_shared<ScriptedAndroidPlugin>();
  // Storage always counts as writable, and both path methods below give the same persistent data
  // folder.
  plugin->On("IsExternalStorageWritable", [](const std::vector<AndroidValue>&) -> AndroidValue { return true; });
  plugin->On("GetExternalFilePath",
             [](const std::vector<AndroidValue>&) -> AndroidValue { return Paths::PersistentDataPath().string(); });
  plugin->On("GetInternalScreenshotDirectoryPath",
             [](const std::vector<AndroidValue>&) -> AndroidValue { return Paths::PersistentDataPath().string(); });
  return plugin;
}

std::shared_ptr<AndroidPlugin> DesktopSocialPlugins::Mail() {
  auto plugin = std::make_shared<ScriptedAndroidPlugin>();
  // The arguments are recipient, subject and body, in that order. True is answered only once the
  // file is written; a failed write throws instead of answering false.
  plugin->On("sendMail", [](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    const std::filesystem::path folder = OutboxFolder();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const std::filesystem::path file = NextMailFile(folder);
    WriteOrThrow(file, fmt::format("To: {}\nSubject: {}\n\n{}", SocialTextArgument(arguments, 0),
                                   SocialTextArgument(arguments, 1), SocialTextArgument(arguments, 2)));
    Log::Info(fmt::format("Mail: \"{}\" put in the outbox", SocialTextArgument(arguments, 1)));
    return true;
  });
  return plugin;
}

std::shared_ptr<AndroidPlugin> DesktopSocialPlugins::Querymate() {
  auto plugin = std::make_shared<ScriptedAndroidPlugin>();
  // Makes the answer for one method. The name is captured by value because the lambda outlives
  // this call.
  auto record = [](std::string method) {
    return [method](const std::vector<AndroidValue>& arguments) -> AndroidValue {
      std::string call = method;
      for (const AndroidValue& argument : arguments) {
        // The separator is added for every argument, but only texts and flags add a value, so the
        // positions hold: "engineTagPurchased" with "gold", 5 and true is recorded as
        // "engineTagPurchased|gold||true".
        call += '|';
        if (const auto* text = std::get_if<std::string>(&argument)) call += *text;
        if (const auto* flag = std::get_if<bool>(&argument)) call += *flag ? "true" : "false";
      }
      s_querymateCalls.push_back(std::move(call));
      return {};
    };
  };
  for (const char* method : {"engineInit", "setUsername", "setInitMessage", "openQuerymate", "enableShakePopup",
                             "enableFAQ", "engineTagEvent", "engineTagPurchased"})
    plugin->On(method, record(method));
  // Registered apart from the loop because it answers a value; its arguments are not recorded.
  plugin->On("isTapEngineNotification", [](const std::vector<AndroidValue>&) -> AndroidValue {
    s_querymateCalls.emplace_back("isTapEngineNotification");
    return s_tapped;
  });
  return plugin;
}

// Leaves an installed plug-in alone. For a class other than these four it installs nothing and
// gives false.
bool DesktopSocialPlugins::EnsureInstalled(std::string_view className) {
  if (AndroidBridge::HasPlugin(className)) return true;
  if (className == kShareUtilsClass) AndroidBridge::Install(className, ShareUtils());
  if (className == kStorageUtilsClass) AndroidBridge::Install(className, StorageUtils());
  if (className == kMailClass) AndroidBridge::Install(className, Mail());
  if (className == kQuerymateClass) AndroidBridge::Install(className, Querymate());
  return AndroidBridge::HasPlugin(className);
}

}  // namespace engine
