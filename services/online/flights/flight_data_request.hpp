#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/serialization/json_fwd.hpp"

namespace vantrel {
class Service;
}

namespace vantrel::flights {

/// One kind of flights request on its service, reused: sends the device's identity and the
/// hash of the data it already holds, reads the reply and reports the data, unless the
/// backend says nothing has changed. One request in flight at a time; a request asked for
/// meanwhile is dropped (the next resume asks again). Main thread.
///
/// The hash stands for the data in the cache file, so it counts only while that file is
/// there: without the file (a version change deleted it) the empty hash is sent and any reply
/// is taken. A new hash is stored by `StoreHash` once the caller has written the reply's data
/// to the cache, never before.
class FlightDataRequest {
 public:
  using SuccessHandler = std::function<void(const engine::serialization::Json& data)>;
  using FailureHandler = std::function<void(const std::string& message)>;

  /// `hashKey`: the settings key of the last update hash; `cachePath`: the cache file the
  /// hash stands for.
  FlightDataRequest(Service& service, std::string hashKey, std::string cachePath);
  ~FlightDataRequest();
  FlightDataRequest(const FlightDataRequest&) = delete;
  FlightDataRequest& operator=(const FlightDataRequest&) = delete;

  /// Sets "appName", "version", "udid", "flight" and "lastUpdateHash" on the service, then sends.
  void RequestForData(const std::string& appName, const std::string& version, const std::string& udid,
                      const std::string& flight);
  /// Sets "udid" and "lastUpdateHash" only (the service carries the others).
  void RequestForData(const std::string& udid);
  /// Sends with the items already on the service.
  void RequestForData();

  /// -1 until a reply carries a flight; a flight that is not a number is 0.
  int FlightVersion() const { return m_flightVersion; }
  bool IsInFlight() const { return m_inFlight; }
  /// The hash sent and compared: the stored one while the cache file exists, else empty.
  std::string CurrentHash();
  /// Records the hash of data now in the cache file (kept in the settings store).
  void StoreHash(const std::string& hash);

  SuccessHandler OnSuccess = [](const engine::serialization::Json&) {};
  FailureHandler OnFailure = [](const std::string&) {};

  /// The service's answer: its text, or the transport's failure.
  void HandleReply(const std::string& text, bool failed, const std::string& failure);

 private:
  void Send();
  const std::string& StoredHash();

  Service* m_service;
  std::string m_hashKey;
  std::string m_cachePath;
  std::optional<std::string> m_storedHash;  // read from the settings at first use
  int m_flightVersion = -1;
  bool m_inFlight = false;
  // Replies that arrive after this request is gone find it gone.
  std::shared_ptr<FlightDataRequest*> m_self = std::make_shared<FlightDataRequest*>(this);
};

}  // namespace vantrel::flights
