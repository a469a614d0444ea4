#include "services/online/backend/server_time_feature.hpp"

#include <cmath>
#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/facades/app_info.hpp"
#include "core/facades/server_time_utility.hpp"
#include "core/logging/tag_log_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/statics/static_reset.hpp"
#include "services/online/backend/backend_settings.hpp"
#include "services/online/backend/server_error.hpp"

namespace vantrel::server_time {

namespace {

constexpr std::string_view kTag = "ServerTime";

struct ManagerState {
  std::unique_ptr<ServerTimeRequest> request;
  std::vector<std::function<void(std::int64_t)>> onFetched;
};

ManagerState& Manager() {
  static ManagerState state;
  return state;
}

}  // namespace

std::variant<std::int64_t, std::string> ReadServerTimeReply(const std::string& text,
                                                            const std::optional<networking::RequestError>& error) {
  if (error) return error->Message;
  if (const auto serverError = ServerError::Create(text)) return serverError->Message;
  const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
  if (!reply.is_object()) return std::string("Null response");
  if (const auto it = reply.find("error"); it != reply.end()) {
    if (it->is_object()) {
      const auto message = it->find("message");
      if (message != it->end() && message->is_string()) return message->get<std::string>();
    }
    return std::string();
  }
  nlohmann::json result = nlohmann::json::object();
  if (const auto status = reply.find("status"); status != reply.end()) {
    if (!status->is_string() || status->get<std::string>() != "ok") return std::string("Unknown Error");
    if (const auto found = reply.find("result"); found != reply.end() && found->is_object()) result = *found;
  }
  const auto timestamp = result.find("timestamp");
  if (timestamp == result.end()) return std::string("No ServerTime Found");
  // Only a whole number of seconds after 1970 is a time; anything else is no time at all.
  std::int64_t seconds = 0;
  if (timestamp->is_number_unsigned()) {
    if (timestamp->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return std::string("No ServerTime Found");
    seconds = static_cast<std::int64_t>(timestamp->get<std::uint64_t>());
  } else if (timestamp->is_number_integer()) {
    seconds = timestamp->get<std::int64_t>();
  } else {
    return std::string("No ServerTime Found");
  }
  if (seconds <= 0) return std::string("No ServerTime Found");
  return seconds;
}

void ServerTimeRequest::RequestForServerTime() {
  LogUtility::Verbose(kTag, "Renewing VRServerTime...");
  m_inFlight = true;
  m_service.Execute([this](Service&, int, const std::string&, const std::string& text,
                           const std::optional<networking::RequestError>& error, const std::any&) {
    m_inFlight = false;
    auto outcome = ReadServerTimeReply(text, error);
    if (const auto* seconds = std::get_if<std::int64_t>(&outcome)) {
      LogUtility::Verbose(kTag, "ServerTime: " + std::to_string(*seconds));
      for (auto& handler : OnSuccess) handler(*seconds);
      return;
    }
    const std::string& message = std::get<std::string>(outcome);
    // An unreachable backend is ordinary (retried quietly); a reply it sent but that holds no
    // time is the backend's fault and worth a line.
    if (error || ServerError::Create(text))
      LogUtility::Verbose(kTag, "Server time request failed: " + message);
    else
      engine::Log::Warning("Server time reply not understood (" + message + "); asking again later");
    for (auto& handler : OnFailure) handler(message);
  });
}

void ServerTimeManager::Init(Service& service) {
  static engine::StaticReset reset{&ServerTimeManager::Reset};
  Manager().request = std::make_unique<ServerTimeRequest>(service);
  Manager().request->OnSuccess.emplace_back(&ServerTimeManager::OnRequestComplete);
  Manager().request->OnFailure.emplace_back(&ServerTimeManager::OnRequestFailed);
}

void ServerTimeManager::RequestForServerTime() {
  if (Manager().request) Manager().request->RequestForServerTime();
}

std::vector<std::function<void(std::int64_t)>>& ServerTimeManager::OnServerTimeFetched() { return Manager().onFetched; }

void ServerTimeManager::Reset() { Manager() = {}; }

void ServerTimeManager::OnRequestComplete(std::int64_t timestamp) {
  // A copy: a handler may subscribe another.
  const auto handlers = Manager().onFetched;
  for (const auto& handler : handlers) handler(timestamp);
  yolkrise::ServerTimeFetchedMessage::NotifyObservers();
}

void ServerTimeManager::OnRequestFailed(const std::string&) {
  const auto handlers = Manager().onFetched;
  for (const auto& handler : handlers) handler(-1);
}

ServerTimeFeature::ServerTimeFeature() = default;

ServerTimeFeature::~ServerTimeFeature() {
  *m_self = nullptr;
  if (m_initialised) {
    yolkrise::TimeUtility::Register(nullptr);
    online::ServerTimeUtility::Install({});
    ServerTimeManager::Reset();
  }
}

double ServerTimeFeature::RealTimeNow() {
  engine::World* world = engine::World::TryCurrent();
  return world ? world->GetTime().RealtimeSinceStartup() : 0.0;
}

features::IFeature* ServerTimeFeature::Init(features::IContext&) {
  if (!IsEnabled()) return this;
  s_fetchedTime = 0;
  m_currentRequestCount = 0;
  m_currentRequestInterval = 0.0f;
  BackendSettings::Apply("ServerTime", m_serverTimeService);
  // The backend knows the game and the device by these; keyless signing digests the udid.
  m_serverTimeService.SetQueryItem("appName", AppInfo::AppName());
  m_serverTimeService.SetQueryItem("udid", AppInfo::Udid());
  ServerTimeManager::Init(m_serverTimeService);
  ServerTimeManager::OnServerTimeFetched().emplace_back([self = m_self](std::int64_t value) {
    if (*self) (*self)->HandleTimestamp(value);
  });
  yolkrise::TimeUtility::Register(this);
  online::ServerTimeUtility::Install([] {
    return yolkrise::TimeUtility::IsServerTimeAvailable() ? yolkrise::TimeUtility::ServerTimeTodayMidnightTicksInSecond()
                                                          : online::ServerTimeUtility::DeviceTodayMidnight();
  });
  m_initialised = true;
  ServerTimeManager::RequestForServerTime();
  return this;
}

void ServerTimeFeature::HandleTimestamp(std::int64_t value) {
  if (value < 0) {
    ++m_currentRequestCount;
    if (m_currentRequestCount >= kGiveUpAfterFailures) s_fetchedTime = -1;
    return;
  }
  const bool first = s_fetchedTime.Get() <= 0;
  s_fetchedTime = value;
  s_realTimeOnServerTimeFetch = RealTimeNow();
  if (first) {
    const std::time_t seconds = static_cast<std::time_t>(value);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &utc);
    engine::Log::Info("Server time: " + std::string(date) + " UTC (" + std::to_string(value) + ")");
  }
}

std::int64_t ServerTimeFeature::CurrentTime() {
  return s_fetchedTime + static_cast<std::int64_t>(std::trunc(RealTimeNow())) -
         static_cast<std::int64_t>(std::trunc(s_realTimeOnServerTimeFetch.Get()));
}

std::chrono::system_clock::time_point ServerTimeFeature::ServerTimeNowFor(bool debugBuild) {
  const std::int64_t seconds = debugBuild ? yolkrise::TimeUtility::EpochTicksInSeconds() : CurrentTime();
  return yolkrise::TimeUtility::ConvertEpochSecondsToSystemDateTime(seconds);
}

void ServerTimeFeature::OnUpdate(float deltaTime) {
  if (!m_initialised || HasFetchedTimestamp()) return;
  m_currentRequestInterval += deltaTime;
  if (m_currentRequestInterval < kRetryIntervalSeconds) return;
  m_currentRequestInterval = 0.0f;
  ServerTimeManager::RequestForServerTime();
}

void ServerTimeFeature::OnPause() {
  if (m_initialised && !HasFetchedTimestamp()) ServerTimeManager::RequestForServerTime();
}

}  // namespace vantrel::server_time
