#include "services/online/backend/backend_settings.hpp"

#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include <nlohmann/json.hpp>
#include "engine/statics/static_reset.hpp"
#include "services/online/backend/service.hpp"

namespace vantrel {

namespace {

using Json = nlohmann::json;

// The file is small; anything larger is not ours.
constexpr std::size_t kMostSettingsBytes = 64 * 1024;

std::optional<std::string> TextAt(const Json& object, const char* name, const std::string& where) {
  const auto it = object.find(name);
  if (it == object.end()) return std::nullopt;
  if (!it->is_string()) {
    engine::Log::Warning("Backend settings: \"" + where + name + "\" is not a text; ignored");
    return std::nullopt;
  }
  return it->get<std::string>();
}

BackendSettings::Endpoint ReadEndpoint(const Json& object, const std::string& where) {
  BackendSettings::Endpoint endpoint;
  endpoint.Scheme = TextAt(object, "Scheme", where);
  endpoint.RootUrl = TextAt(object, "RootUrl", where);
  endpoint.ServicePath = TextAt(object, "ServicePath", where);
  endpoint.HashKey = TextAt(object, "HashKey", where);
  endpoint.SigningKey = TextAt(object, "SigningKey", where);
  const auto timeout = object.find("Timeout");
  if (timeout == object.end()) return endpoint;
  if (timeout->is_number_integer() && timeout->get<long long>() > 0 && timeout->get<long long>() <= 600)
    endpoint.Timeout = static_cast<int>(timeout->get<long long>());
  else
    engine::Log::Warning("Backend settings: \"" + where + "Timeout\" is not a whole number of seconds from 1 to 600; ignored");
  return endpoint;
}

template <class T>
void Take(std::optional<T>& into, const std::optional<T>& from) {
  if (from) into = from;
}

std::mutex& SettingsMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

struct BackendSettingsState {
  bool read = false;
  bool reportedMissing = false;
};

namespace {
BackendSettingsState& State() {
  static BackendSettingsState state;
  return state;
}
}  // namespace

const BackendSettings::Loaded& BackendSettings::Current() {
  static Loaded loaded;
  static engine::StaticReset reset{&BackendSettings::Reset};
  const std::filesystem::path path = engine::Paths::PersistentDataPath() / kFileName;
  if (State().read && loaded.from == path) return loaded;
  loaded = Loaded{};
  loaded.from = path;
  State().read = true;
  std::string problem;
  bool missing = false;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    missing = true;
    problem = "no deployment settings at " + path.string();
  } else {
    std::string text;
    text.reserve(4096);
    std::istreambuf_iterator<char> it(file), end;
    for (; it != end && text.size() <= kMostSettingsBytes; ++it) text += *it;
    const Json root = Json::parse(text, nullptr, false);
    if (text.size() > kMostSettingsBytes)
      problem = path.string() + " is larger than " + std::to_string(kMostSettingsBytes) + " bytes";
    else if (!root.is_object())
      problem = path.string() + " is not a JSON object";
    if (problem.empty()) {
      loaded.available = true;
      loaded.shared = ReadEndpoint(root, "");
      loaded.publicKey = TextAt(root, "PublicKey", "").value_or("");
      loaded.privateKey = TextAt(root, "PrivateKey", "").value_or("");
      const auto services = root.find("Services");
      if (services != root.end() && services->is_object()) {
        for (const auto& [name, value] : services->items())
          if (value.is_object()) loaded.endpoints[name] = ReadEndpoint(value, "Services." + name + ".");
      }
    }
  }
  if (!problem.empty() && !State().reportedMissing) {
    State().reportedMissing = true;
    // A build without a deployment (a developer's run) is normal; a broken file is not.
    const std::string line = "Backend: " + problem + "; no backend host is set, so backend requests fail";
    if (missing)
      engine::Log::Info(line);
    else
      engine::Log::Warning(line);
  }
  return loaded;
}

bool BackendSettings::Available() {
  std::lock_guard lock(SettingsMutex());
  return Current().available;
}

void BackendSettings::Reset() {
  State() = {};
}

BackendSettings::Endpoint BackendSettings::Resolve(std::string_view name) {
  std::lock_guard lock(SettingsMutex());
  return Merged(Current(), name);
}

BackendSettings::Endpoint BackendSettings::Merged(const Loaded& loaded, std::string_view name) {
  Endpoint endpoint = loaded.shared;
  endpoint.SigningKey.reset();  // a key signs only the endpoint that names it
  if (const auto it = loaded.endpoints.find(name); it != loaded.endpoints.end()) {
    Take(endpoint.Scheme, it->second.Scheme);
    Take(endpoint.RootUrl, it->second.RootUrl);
    Take(endpoint.ServicePath, it->second.ServicePath);
    Take(endpoint.HashKey, it->second.HashKey);
    Take(endpoint.Timeout, it->second.Timeout);
    Take(endpoint.SigningKey, it->second.SigningKey);
  }
  return endpoint;
}

void BackendSettings::Apply(std::string_view name, Service& service) {
  std::lock_guard lock(SettingsMutex());
  const Loaded& loaded = Current();
  const Endpoint endpoint = Merged(loaded, name);
  service.AndroidHashCalculator = {loaded.publicKey, loaded.privateKey};
  service.IOSHashCalculator = service.AndroidHashCalculator;
  if (!service.Config.RootUrl.empty()) return;
  service.Config.RootUrl = endpoint.RootUrl.value_or("");
  if (endpoint.Scheme) service.Config.Scheme = *endpoint.Scheme;
  if (endpoint.ServicePath) service.Config.ServicePath = *endpoint.ServicePath;
  if (endpoint.HashKey) service.HashKey = *endpoint.HashKey;
  if (endpoint.Timeout) service.Timeout = *endpoint.Timeout;
}

}  // namespace vantrel
