#pragma once

#include <memory>
#include <string>

#include "core/runtime/event.hpp"
#include "engine/serialization/json_fwd.hpp"
#include "services/online/flights/flight_data_request.hpp"

namespace vantrel {
class Service;
}

namespace vantrel::flights {

/// One flights client: its request kind, the settings key of its hash and its cache file.
/// A reply with data is written to the cache file, the hash stored once it is written, and
/// the data handed to `DataReceived`; a failure's message to `RequestFailed`. The game's own
/// client reads the delivered texts as the configuration's kinds before it writes or hands
/// them on, so the cache and the merge see numbers where the configuration has numbers.
/// Main thread.
class FlightsChannel {
 public:
  FlightsChannel(std::string hashKey, std::string (*cachePath)(), bool typedLikeConfiguration);

  /// A new request on the service (the one before, if any, is dropped with its reply).
  void Init(Service& service);
  /// Nothing before `Init`.
  void RequestServerData(const std::string& appName, const std::string& version, const std::string& udid,
                         const std::string& flight);
  /// -1 in debug builds (the flight is chosen there); else the request's flight number.
  int FlightVersion() const;
  FlightDataRequest* Request() const { return m_request.get(); }
  const std::string& HashKey() const { return m_hashKey; }

  runtime::Event<const engine::serialization::Json&>& DataReceived() { return m_dataReceived; }
  runtime::Event<const std::string&>& RequestFailed() { return m_requestFailed; }

  /// No request, no handlers (tests).
  void Reset();

 private:
  void HandleSuccess(const engine::serialization::Json& data);

  std::string m_hashKey;
  std::string (*m_cachePath)();
  bool m_typedLikeConfiguration;
  std::unique_ptr<FlightDataRequest> m_request;
  runtime::Event<const engine::serialization::Json&> m_dataReceived;
  runtime::Event<const std::string&> m_requestFailed;
};

/// The game's remote configuration and experiments: hash "flight_lastupdatehash", cache "baboy".
class FlightsClient {
 public:
  static constexpr const char* kHashKey = "flight_lastupdatehash";
  static FlightsChannel& Get();
};

/// The maker's app-update configuration: hash "vrAppUpdateflight_lastupdatehash", cache
/// "VrAppUpdate"; its data is not the game's configuration.
class AppUpdateFlightsClient {
 public:
  static constexpr const char* kHashKey = "vrAppUpdateflight_lastupdatehash";
  static FlightsChannel& Get();
};

}  // namespace vantrel::flights
