#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/loop/system.hpp"

namespace engine {

/// A call the bridge cannot make: an Android class it does not know, a method or field the
/// class does not have, or a plug-in that failed.
class AndroidBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An argument or result of a static Android method.
using AndroidValue = std::variant<std::monostate, bool, int, long long, double, std::string>;

/// The desktop stand-in of one Android class: its static methods and static int fields by
/// name. Unknown names throw `AndroidBridgeError`.
class AndroidPlugin {
 public:
  virtual ~AndroidPlugin() = default;
  virtual AndroidValue CallStatic(std::string_view method, const std::vector<AndroidValue>& arguments) = 0;
  virtual int GetStaticInt(std::string_view field);
};

/// A plug-in made of a table of methods, for the desktop implementations and for tests
/// that script the platform's answers.
class ScriptedAndroidPlugin : public AndroidPlugin {
 public:
  using Method = std::function<AndroidValue(const std::vector<AndroidValue>&)>;
  ScriptedAndroidPlugin& On(std::string method, Method answer);
  ScriptedAndroidPlugin& Field(std::string name, int value);
  AndroidValue CallStatic(std::string_view method, const std::vector<AndroidValue>& arguments) override;
  int GetStaticInt(std::string_view field) override;
  /// The calls made so far, method names in order.
  const std::vector<std::string>& Calls() const { return m_calls; }

 private:
  std::vector<std::pair<std::string, Method>> m_methods;
  std::vector<std::pair<std::string, int>> m_fields;
  std::vector<std::string> m_calls;
};

/// The game's road to the phone's Android classes, called by class and method name. The
/// desktop runs the Android paths: the classes are a closed table (the maker's plug-ins and
/// the two system classes the game reads), each answered by a plug-in that a layer above
/// installs (the identity class answers `DesktopUniqueIdentifier` until one is installed);
/// "android.os.Build$VERSION" (SDK_INT) and "android.os.Build" (MODEL) answer
/// from the device profile. Plug-ins answer by sending one text to a named object's
/// operation: `SendMessage` may be called from any thread, and the message is delivered on
/// the main thread in a later frame by the `AndroidBridgeSystem`.
class AndroidBridge {
 public:
  AndroidBridge() = delete;

  /// The class names the bridge knows.
  static const std::vector<std::string_view>& KnownClasses();
  static bool IsKnownClass(std::string_view className);
  /// Installs the class's stand-in (null removes it). An unknown class name throws.
  static void Install(std::string_view className, std::shared_ptr<AndroidPlugin> plugin);
  static bool HasPlugin(std::string_view className);

  /// Throws `AndroidBridgeError` for an unknown class, a class without plug-in, or an
  /// unknown method; a plug-in's own failure reaches the caller as one too.
  static AndroidValue CallStatic(std::string_view className, std::string_view method,
                                 const std::vector<AndroidValue>& arguments = {});
  static std::string CallStaticString(std::string_view className, std::string_view method,
                                      const std::vector<AndroidValue>& arguments = {});
  static int GetStaticInt(std::string_view className, std::string_view field);

  using Receiver = std::function<void(const std::string& text)>;
  /// The named object's operation; a null receiver removes it.
  static void SetReceiver(std::string objectName, std::string operation, Receiver receiver);
  /// Queues a callback; safe from any thread.
  static void SendMessage(std::string objectName, std::string operation, std::string text);
  /// Runs the queued callbacks (main thread); one without receiver is logged and dropped.
  static void DeliverMessages();

  static void Reset();
};

/// Delivers the plug-ins' callbacks at the start of each frame.
class AndroidBridgeSystem final : public System {
 public:
  void OnInput() override { AndroidBridge::DeliverMessages(); }
};

/// The desktop identity plug-in's answer: an identifier made once at random (128 bits as
/// hexadecimal) and kept in the settings store under "DeviceUniqueIdentifier", so every
/// later run answers the same. Without an installed store it is made anew each call.
std::string DesktopUniqueIdentifier();

/// What the desktop says it is when it plays the phone: the Android API level, the model,
/// region, locale country, screen density and the system's description. Read from "config/device_profile.json" under
/// the streaming assets; tests put a profile of their own in place.
struct DeviceProfile {
  /// What the store answers the install-referrer query; none: the referrer is unavailable.
  std::optional<std::string> installReferrer;
  /// The social network's deferred app link of this install; none: the install has none.
  std::optional<std::string> deferredAppLink;
  int sdkInt = 33;
  std::string model = "Yolkrise Desktop";
  std::string region = "US";
  std::string localeCountry = "US";
  int dpi = 160;
  /// Whether the system lets the game post notifications.
  bool notificationsEnabled = true;
  /// The system's own description, as the phone words it ("Android OS 13 / API-33 (…)").
  std::string operatingSystem = "Android OS 13 / API-33 (desktop)";
  /// Package names of the other applications the device has ("InstalledApps").
  std::vector<std::string> installedApps;

  static DeviceProfile Current();
  /// A profile text; fields it lacks or holds with the wrong type keep their defaults.
  static DeviceProfile Parse(std::string_view text);
  static void SetOverride(std::optional<DeviceProfile> profile);
};

}  // namespace engine
