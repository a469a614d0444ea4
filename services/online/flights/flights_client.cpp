/*
 * Joins a flights request to its cache file and its listeners, with one lasting channel for the
 * game and one for app updates. `Init` creates the request and routes its two outcomes back into
 * the channel. On success the data is typed if the channel asks for it, passed to the cache and
 * raised to listeners, while the hash waits for the write to succeed. Nothing can be requested
 * before `Init` or after `Reset`.
 */
#include "services/online/flights/flights_client.hpp"

#include "core/config/app_config_holder.hpp"
#include "core/config/config_cache.hpp"
#include "core/config/delivered_texts.hpp"
#include "core/features/app_config.hpp"
#include "core/logging/build_info.hpp"
#include "core/storage/storage_paths.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel::flights {

FlightsChannel::FlightsChannel(std::string hashKey, std::string (*cachePath)(), bool typedLikeConfiguration)
    : m_hashKey(std::move(hashKey)), m_cachePath(cachePath), m_typedLikeConfiguration(typedLikeConfiguration) {}

void FlightsChannel::Init(Service& service) {
  // Replaces the request only; handlers on the two events stay, so listeners need not subscribe
  // again. The lambdas may hold `this` because the channel owns the request.
  m_request = std::make_unique<FlightDataRequest>(service, m_hashKey, m_cachePath());
  m_request->OnSuccess = [this](const engine::serialization::Json& data) { HandleSuccess(data); };
  m_request->OnFailure = [this](const std::string& message) { m_requestFailed.Raise(message); };
}

void FlightsChannel::RequestServerData(const std::string& appName, const std::string& version, const std::string& udid,
                                       const std::string& flight) {
  if (m_request) m_request->RequestForData(appName, version, udid, flight);
}

int FlightsChannel::FlightVersion() const {
  if (runtime::BuildInfo::IsDebugBuild()) return -1;
  return m_request ? m_request->FlightVersion() : -1;
}

void FlightsChannel::Reset() {
  m_request.reset();
  m_dataReceived.RemoveAll();
  m_requestFailed.RemoveAll();
}

void FlightsChannel::HandleSuccess(const engine::serialization::Json& received) {
  engine::serialization::Json data = received;
  if (m_typedLikeConfiguration)
    if (const auto& config = AppConfigHolder::Config()) data = DeliveredTexts::TypedLike(received, config->ToJson());
  std::string hash;
  if (const auto it = data.find("LastUpdateHash"); it != data.end() && it->is_string()) hash = it->get<std::string>();
  // Kept apart from the text: a hash that is present but not a string is stored as empty, which
  // later counts as no data held.
  const bool hasHash = data.contains("LastUpdateHash");
  // The hash stands for the cached data, so it is kept only once the data is in the file.
  ConfigCache::Write(m_cachePath(), data, [this, hash, hasHash, request = m_request.get()](bool written) {
    // The captured pointer is only compared, never followed. If `Init` or `Reset` has replaced the
    // request before the write ends, the hash is not stored.
    if (written && hasHash && m_request.get() == request) m_request->StoreHash(hash);
  });
  // Does not depend on the write's result: after a failed write listeners still get the data, and
  // the old hash stays, so the next request can fetch it again.
  m_dataReceived.Raise(data);
}

namespace {

FlightsChannel& GameChannel() {
  // Built at first use. The path is passed as a function, so it is asked for when needed and not
  // when the channel is made.
  static FlightsChannel channel(FlightsClient::kHashKey, &runtime::StoragePaths::ConfigCachePath, true);
  return channel;
}
FlightsChannel& AppUpdateChannel() {
  static FlightsChannel channel(AppUpdateFlightsClient::kHashKey, &runtime::StoragePaths::AppUpdateConfigCachePath, false);
  return channel;
}
void ResetChannels() {
  GameChannel().Reset();
  AppUpdateChannel().Reset();
}
// A test's request and handlers go with the test.
const engine::StaticReset kFlightsReset{&ResetChannels};

}  // namespace

FlightsChannel& FlightsClient::Get() { return GameChannel(); }
FlightsChannel& AppUpdateFlightsClient::Get() { return AppUpdateChannel(); }

}  // namespace vantrel::flights
