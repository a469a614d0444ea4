#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/facades/time_utility.hpp"
#include "core/features/feature.hpp"
#include "engine/platform/build_flags.hpp"
#include "engine/statics/static_slot.hpp"
#include "services/online/backend/service.hpp"

namespace vantrel::server_time {

/// What a server-time reply says: the timestamp, or why there is none. The expected reply is
/// {"status": "ok", "result": {"timestamp": <Unix seconds>}}; a transport error, an
/// "Error::" line, a reply that is not a JSON object, an "error" object, another status, or
/// a timestamp that is missing, not a whole number, or 0 or less are failures with their
/// text. Never throws, whatever the bytes.
std::variant<std::int64_t, std::string> ReadServerTimeReply(const std::string& text,
                                                            const std::optional<networking::RequestError>& error);

/// One server-time request on its service; the callbacks run on the main thread.
class ServerTimeRequest {
 public:
  explicit ServerTimeRequest(Service& service) : m_service(service) {}

  std::vector<std::function<void(std::int64_t)>> OnSuccess;
  std::vector<std::function<void(const std::string&)>> OnFailure;

  void RequestForServerTime();
  bool InFlight() const { return m_inFlight; }

 private:
  Service& m_service;
  bool m_inFlight = false;
};

/// The current request and the one callback that hears each outcome: the timestamp, or -1
/// for a failed request.
class ServerTimeManager {
 public:
  static void Init(Service& service);
  static void RequestForServerTime();
  static std::vector<std::function<void(std::int64_t)>>& OnServerTimeFetched();
  static void Reset();

 private:
  static void OnRequestComplete(std::int64_t timestamp);
  static void OnRequestFailed(const std::string& message);
};

/// Fetches the server's Unix time at start-up and retries until it has it: every 10 s of
/// frames and at every pause, never again once known. After the eleventh failure without a
/// success the time is given up (-1) while the retries go on. From the fetch on the time
/// advances with the real-time clock, whatever the device's calendar clock does. Registers
/// with `TimeUtility` and installs the server day's midnight.
class ServerTimeFeature : public features::Feature,
                          public features::IPausable,
                          public features::IUpdateable,
                          public yolkrise::IServerTime {
 public:
  static constexpr float kRetryIntervalSeconds = 10.0f;
  static constexpr int kGiveUpAfterFailures = 11;

  ServerTimeFeature();
  ~ServerTimeFeature() override;

  features::IFeature* Init(features::IContext& context) override;
  void OnUpdate(float deltaTime) override;
  void OnPause() override;

  static bool HasFetchedTimestamp() { return s_fetchedTime.Get() > 0; }
  /// 0 before the first success, -1 once given up, else the last fetched timestamp.
  static std::int64_t FetchedTime() { return s_fetchedTime; }
  /// The fetched time plus the whole real-time seconds since it came (each truncated alone).
  static std::int64_t CurrentTime();
  int RequestCount() const { return m_currentRequestCount; }

  bool IsServerTimeAvailable() const override { return HasFetchedTimestamp(); }
  /// The release rule: the server's time; the debug rule: the device's local clock.
  std::chrono::system_clock::time_point ServerTimeNow() const override { return ServerTimeNowFor(engine::kIsDebugBuild); }
  static std::chrono::system_clock::time_point ServerTimeNowFor(bool debugBuild);

  Service& ServerTimeService() { return m_serverTimeService; }

  template <class V>
  friend void Fields(V& v, ServerTimeFeature& f) {
    ConfigAssetFields(v, f);
    v("serverTimeService", f.m_serverTimeService);
  }

 private:
  void HandleTimestamp(std::int64_t value);
  static double RealTimeNow();

  Service m_serverTimeService;
  float m_currentRequestInterval = 0.0f;
  int m_currentRequestCount = 0;
  bool m_initialised = false;
  std::shared_ptr<ServerTimeFeature*> m_self = std::make_shared<ServerTimeFeature*>(this);

  static inline engine::StaticSlot<std::int64_t> s_fetchedTime;
  static inline engine::StaticSlot<double> s_realTimeOnServerTimeFetch;
};

}  // namespace vantrel::server_time
