#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

class Service;

/// The deployment settings of the backend: which host each endpoint is on and the signing
/// keys. They are secrets of a deployment, so they live in "backend.json" in the data folder,
/// never in the repository, the scene data or a log line:
///
///   {"Scheme": "https", "RootUrl": "backend.example", "PublicKey": "...", "PrivateKey": "...",
///    "Services": {"ServerTime": {"ServicePath": "time/now.php", "HashKey": "udid"}, ...}}
///
/// An endpoint's own "Scheme", "RootUrl", "ServicePath", "HashKey", "Timeout" win over the
/// shared ones. Without the file (or with a broken one) every endpoint's host is empty, so
/// its requests fail at once as transport errors; that is logged once per run.
class BackendSettings {
 public:
  static constexpr std::string_view kFileName = "backend.json";

  struct Endpoint {
    std::optional<std::string> Scheme;
    std::optional<std::string> RootUrl;
    std::optional<std::string> ServicePath;
    std::optional<std::string> HashKey;
    std::optional<int> Timeout;
    /// A key of the endpoint's own that signs what it is sent and is never sent itself
    /// (the device-token registration's).
    std::optional<std::string> SigningKey;
  };

  /// Fills the service's host, scheme, path, timeout and hash key from the settings of the
  /// endpoint `name` ("ServerTime", "Credits", ...) unless the scene data already names a
  /// host (a local run or a test against a server of its own); the keys always come from
  /// the settings (empty without them).
  static void Apply(std::string_view name, Service& service);
  /// The endpoint's settings with the shared ones filled in where it names none.
  static Endpoint Resolve(std::string_view name);
  /// The settings are there (read once per data folder).
  static bool Available();
  /// Forgets what was read (tests change the data folder between cases).
  static void Reset();

 private:
  struct Loaded {
    std::filesystem::path from;
    bool available = false;
    Endpoint shared;
    std::string publicKey;
    std::string privateKey;
    std::map<std::string, Endpoint, std::less<>> endpoints;
  };
  static const Loaded& Current();
  static Endpoint Merged(const Loaded& loaded, std::string_view name);
};

}  // namespace vantrel
