/*
 * Answers calls to named Android classes from a table of plug-ins, and queues texts that are later
 * handed to registered receivers. A call is checked against a closed list of class names, resolved
 * by `PluginOf`, and then run on the plug-in it returns; the API level comes from the device
 * profile instead. Plug-ins, receivers, messages and profiles share one state under one mutex.
 * That mutex is not recursive, so it is released before a plug-in method or a receiver is called,
 * which lets both call back into the bridge. Messages take two steps: `SendMessage` queues them,
 * `DeliverMessages` runs them.
 */
#include "engine/platform/android_bridge.hpp"

#include <algorithm>
#include <cstdio>
#include <random>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

constexpr std::string_view kBuildVersion = "android.os.Build$VERSION";
constexpr std::string_view kBuild = "android.os.Build";

// `mutex` guards every other field. Code that holds it must not call another bridge function that
// locks, because the same thread cannot lock a `std::mutex` twice.
struct BridgeState {
  std::mutex mutex;
  // The transparent `std::less<>` lets `find` take a `string_view` without building a string.
  std::map<std::string, std::shared_ptr<AndroidPlugin>, std::less<>> plugins;
  // Keyed by object name and operation, the same pair that opens each tuple in `messages`.
  std::map<std::pair<std::string, std::string>, AndroidBridge::Receiver> receivers;
  std::deque<std::tuple<std::string, std::string, std::string>> messages;
  std::optional<DeviceProfile> profileOverride;
  // The profile `DeviceProfile::Current` worked out from the file, kept so that the file is read
  // once until `Reset`. An override goes before it and leaves it untouched.
  std::optional<DeviceProfile> shippedProfile;
};

// Built on first use, so the state exists even when another static's initialiser reaches the
// bridge first.
BridgeState& State() {
  static BridgeState state;
  return state;
}

// Between tests the bridge forgets plug-ins, receivers, messages and profiles.
StaticReset s_bridgeReset{&AndroidBridge::Reset};

// Must stay equal to its entry in `KnownClasses`: `PluginOf` turns away unlisted names before it
// considers the identity fallback.
constexpr std::string_view kIdentityClass = "com.vantrel.engineplugins.security.AndroidIdentity";

// Holds no state, so a fresh one per call will do: what lasts of the identifier is in the settings
// store.
class DesktopIdentityPlugin final : public AndroidPlugin {
 public:
  AndroidValue CallStatic(std::string_view method, const std::vector<AndroidValue>&) override {
    if (method != "getUniqueIdentifier") throw AndroidBridgeError("no static method " + std::string(method));
    return DesktopUniqueIdentifier();
  }
};

// Hands out shared ownership, so a plug-in replaced or removed by `Install` during a call lives
// until that call ends. The lock ends with this function and does not cover the call itself.
std::shared_ptr<AndroidPlugin> PluginOf(std::string_view className) {
  if (!AndroidBridge::IsKnownClass(className))
    throw AndroidBridgeError("unknown Android class: " + std::string(className));
  std::lock_guard lock(State().mutex);
  const auto it = State().plugins.find(className);
  // An installed identity plug-in wins over this fallback. The fallback is not entered in the
  // table, so `HasPlugin` still answers false for the class.
  if ((it == State().plugins.end() || !it->second) && className == kIdentityClass)
    return std::make_shared<DesktopIdentityPlugin>();
  if (it == State().plugins.end() || !it->second)
    throw AndroidBridgeError("no plug-in for Android class: " + std::string(className));
  return it->second;
}

}  // namespace

std::string DesktopUniqueIdentifier() {
  constexpr std::string_view kKey = "DeviceUniqueIdentifier";
  SettingsStore* store = SettingsStore::Installed();
  if (store) {
    std::string stored = store->GetString(kKey);
    // An empty stored text counts as none, and a new identifier is made.
    if (!stored.empty()) return stored;
  }
  std::random_device entropy;
  std::string made;
  // Four draws of eight digits give 32 characters. The zero padding keeps that length: a draw of
  // 0x1a2b adds "00001a2b". `part` has nine places, for the eight digits and the terminator.
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(entropy()));
    made += part;
  }
  if (store) {
    store->SetString(kKey, made);
    store->Save();
  }
  return made;
}

// The default for plug-ins without static fields, such as the identity plug-in; only those that
// have some override it.
int AndroidPlugin::GetStaticInt(std::string_view field) {
  throw AndroidBridgeError("no static field " + std::string(field));
}

// Entries are appended and looked up from the front, so the first answer given for a name is the
// one that counts.
ScriptedAndroidPlugin& ScriptedAndroidPlugin::On(std::string method, Method answer) {
  m_methods.emplace_back(std::move(method), std::move(answer));
  return *this;
}

ScriptedAndroidPlugin& ScriptedAndroidPlugin::Field(std::string name, int value) {
  m_fields.emplace_back(std::move(name), value);
  return *this;
}

// The call is noted before the lookup, so `Calls` also lists methods that then throw. A method
// registered with an empty function answers `std::monostate`, which `CallStaticString` reads as an
// empty text.
AndroidValue ScriptedAndroidPlugin::CallStatic(std::string_view method, const std::vector<AndroidValue>& arguments) {
  m_calls.emplace_back(method);
  for (const auto& [name, answer] : m_methods)
    if (name == method) return answer ? answer(arguments) : AndroidValue{};
  throw AndroidBridgeError("no static method " + std::string(method));
}

int ScriptedAndroidPlugin::GetStaticInt(std::string_view field) {
  for (const auto& [name, value] : m_fields)
    if (name == field) return value;
  throw AndroidBridgeError("no static field " + std::string(field));
}

// The two system classes are listed so that `IsKnownClass` accepts them, but `CallStatic` and
// `GetStaticInt` settle them before any plug-in is looked up.
const std::vector<std::string_view>& AndroidBridge::KnownClasses() {
  static const std::vector<std::string_view> classes{
      "com.vantrel.engineplugins.iap.IapPlugin",
      "com.vantrel.engineplugins.analytics.localytics.LocalyticsPlugin",
      "com.vantrel.engineplugins.utils.InstallReferrerTracker",
      "com.vantrel.engineplugins.security.AndroidIdentity",
      "com.vantrel.engineplugins.utils.ShareUtils",
      "com.vantrel.engineplugins.utils.StorageUtils",
      "com.vantrel.engineplugins.notification.NotificationManager",
      "com.vantrel.engineplugins.mail.MailPlugin",
      "com.vantrel.querymate.Querymate",
      "com.vantrel.engineplugins.utils.Region",
      "com.vantrel.engineplugins.enablefeature.EnableFeature",
      kBuildVersion,
      kBuild,
  };
  return classes;
}

bool AndroidBridge::IsKnownClass(std::string_view className) {
  const auto& known = KnownClasses();
  return std::find(known.begin(), known.end(), className) != known.end();
}

void AndroidBridge::Install(std::string_view className, std::shared_ptr<AndroidPlugin> plugin) {
  if (!IsKnownClass(className)) throw AndroidBridgeError("unknown Android class: " + std::string(className));
  std::lock_guard lock(State().mutex);
  if (plugin)
    State().plugins[std::string(className)] = std::move(plugin);
  else
    State().plugins.erase(std::string(className));
}

bool AndroidBridge::HasPlugin(std::string_view className) {
  std::lock_guard lock(State().mutex);
  const auto it = State().plugins.find(className);
  return it != State().plugins.end() && it->second;
}

AndroidValue AndroidBridge::CallStatic(std::string_view className, std::string_view method,
                                       const std::vector<AndroidValue>& arguments) {
  if (className == kBuild || className == kBuildVersion) {
    throw AndroidBridgeError("no static method " + std::string(method) + " of " + std::string(className));
  }
  // The bridge's own error is caught first because it is a `std::exception` too and would
  // otherwise be wrapped again. A `std::runtime_error("x")` thrown by method `M` of class `C`
  // arrives as "C.M failed: x".
  try {
    return PluginOf(className)->CallStatic(method, arguments);
  } catch (const AndroidBridgeError&) {
    throw;
  } catch (const std::exception& e) {
    throw AndroidBridgeError(std::string(className) + "." + std::string(method) + " failed: " + e.what());
  }
}

std::string AndroidBridge::CallStaticString(std::string_view className, std::string_view method,
                                            const std::vector<AndroidValue>& arguments) {
  AndroidValue result = CallStatic(className, method, arguments);
  // A method without a result gives an empty text. Other types are not converted: an int 5 throws.
  if (auto* text = std::get_if<std::string>(&result)) return std::move(*text);
  if (std::holds_alternative<std::monostate>(result)) return {};
  throw AndroidBridgeError(std::string(className) + "." + std::string(method) + " did not answer a text");
}

int AndroidBridge::GetStaticInt(std::string_view className, std::string_view field) {
  if (className == kBuildVersion && field == "SDK_INT") return DeviceProfile::Current().sdkInt;
  if (className == kBuild || className == kBuildVersion)
    throw AndroidBridgeError("no static int field " + std::string(field) + " of " + std::string(className));
  return PluginOf(className)->GetStaticInt(field);
}

void AndroidBridge::SetReceiver(std::string objectName, std::string operation, Receiver receiver) {
  std::lock_guard lock(State().mutex);
  auto key = std::make_pair(std::move(objectName), std::move(operation));
  if (receiver)
    State().receivers[std::move(key)] = std::move(receiver);
  else
    State().receivers.erase(key);
}

// The receiver is looked up on delivery, not here, so it may still be registered after the message
// was sent.
void AndroidBridge::SendMessage(std::string objectName, std::string operation, std::string text) {
  std::lock_guard lock(State().mutex);
  State().messages.emplace_back(std::move(objectName), std::move(operation), std::move(text));
}

void AndroidBridge::DeliverMessages() {
  // Asked every frame: with no message no list is made (even an empty one allocates).
  {
    std::lock_guard lock(State().mutex);
    if (State().messages.empty()) return;
  }
  std::deque<std::tuple<std::string, std::string, std::string>> messages;
  {
    std::lock_guard lock(State().mutex);
    // Takes the whole queue at once. Messages that receivers send while this batch runs wait for
    // the next call, so a receiver that answers itself cannot keep the loop going.
    messages.swap(State().messages);
  }
  for (auto& [object, operation, text] : messages) {
    // Copied under the lock and called after it, so a receiver may send messages or change
    // receivers, itself included. The lookup is done per message: a receiver removed by one
    // message no longer gets the later ones of the batch.
    Receiver receiver;
    {
      std::lock_guard lock(State().mutex);
      const auto it = State().receivers.find({object, operation});
      if (it != State().receivers.end()) receiver = it->second;
    }
    if (!receiver) {
      Log::Warning("Android callback dropped: no receiver " + object + "." + operation);
      continue;
    }
    receiver(text);
  }
}

// Undelivered messages are dropped, and the next `DeviceProfile::Current` reads the file again.
// The identifier in the settings store stays.
void AndroidBridge::Reset() {
  std::lock_guard lock(State().mutex);
  State().plugins.clear();
  State().receivers.clear();
  State().messages.clear();
  State().profileOverride.reset();
  State().shippedProfile.reset();
}

DeviceProfile DeviceProfile::Parse(std::string_view text) {
  DeviceProfile profile;
  // With exceptions switched off, malformed text gives a discarded value, which is no object
  // either, so it ends in the same warning as a text like "[1]".
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) {
    Log::Warning("Device profile: not a JSON object; the default profile is used");
    return profile;
  }
  // The range is checked on the wide type before narrowing to int. 34 is taken; "34", 34.0, -1 and
  // 100001 leave the default and log a warning.
  auto integer = [&](const char* name, int& into) {
    const auto it = root.find(name);
    if (it == root.end()) return;
    if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 100000)
      into = static_cast<int>(it->get<long long>());
    else
      Log::Warning(std::string("Device profile: \"") + name + "\" is not a whole number from 0 to 100000; kept " +
                   std::to_string(into));
  };
  auto text_ = [&](const char* name, std::string& into) {
    const auto it = root.find(name);
    if (it == root.end()) return;
    if (it->is_string())
      into = it->get<std::string>();
    else
      Log::Warning(std::string("Device profile: \"") + name + "\" is not a text; kept \"" + into + "\"");
  };
  // Goes through a local so that a wrong type leaves `into` without a value, while a present empty
  // text still sets it.
  auto optionalText = [&](const char* name, std::optional<std::string>& into) {
    if (!root.contains(name)) return;
    std::string value;
    text_(name, value);
    if (root[name].is_string()) into = std::move(value);
  };
  optionalText("InstallReferrer", profile.installReferrer);
  optionalText("DeferredAppLink", profile.deferredAppLink);
  integer("SDK_INT", profile.sdkInt);
  text_("Model", profile.model);
  text_("Region", profile.region);
  text_("LocaleCountry", profile.localeCountry);
  integer("Dpi", profile.dpi);
  if (const auto it = root.find("NotificationsEnabled"); it != root.end()) {
    if (it->is_boolean())
      profile.notificationsEnabled = it->get<bool>();
    else
      Log::Warning("Device profile: \"NotificationsEnabled\" is not true or false; kept " +
                   std::string(profile.notificationsEnabled ? "true" : "false"));
  }
  text_("OperatingSystem", profile.operatingSystem);
  return profile;
}

// The override comes first, then the kept profile, then the file. The lock is not held while the
// file is read, so two first callers may both read it, and each stores its result.
DeviceProfile DeviceProfile::Current() {
  {
    std::lock_guard lock(State().mutex);
    if (State().profileOverride) return *State().profileOverride;
    if (State().shippedProfile) return *State().shippedProfile;
  }
  const auto path = Paths::StreamingAssetsPath() / "config" / "device_profile.json";
  DeviceProfile profile;
  std::ifstream file(path, std::ios::binary);
  if (file) {
    std::ostringstream text;
    text << file.rdbuf();
    profile = Parse(text.str());
  } else {
    Log::Warning("Device profile: " + path.string() + " is missing; the default profile is used");
  }
  std::lock_guard lock(State().mutex);
  // The default profile is kept as well when the file is missing, so the warning does not come
  // back with each call.
  State().shippedProfile = profile;
  return profile;
}

// `nullopt` takes the override away, and `Current` goes back to the kept profile or the file.
void DeviceProfile::SetOverride(std::optional<DeviceProfile> profile) {
  std::lock_guard lock(State().mutex);
  State().profileOverride = std::move(profile);
}

}  // namespace engine
