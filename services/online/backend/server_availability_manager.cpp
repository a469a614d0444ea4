#include "services/online/backend/server_availability_manager.hpp"

#include <memory>
#include <utility>

#include "core/config/shared_app_config.hpp"
#include "core/game_events/server_availability_message.hpp"
#include "core/observing/observer_hub.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::server_availability {

void ServerAvailabilityManager::Awake() {
  const yolkrise::SharedAppConfig* config = yolkrise::SharedAppConfig::LocalConfig();
  const float interval = config ? config->GameConfig.ServerTestInterval : kDefaultIntervalSeconds;
  const std::int32_t timeout = config ? config->GameConfig.ServerTestTimeout : kDefaultTimeoutMilliseconds;
  m_interval = interval > 0.0f ? interval : kDefaultIntervalSeconds;
  m_timeoutMs = timeout > 0 ? timeout : kDefaultTimeoutMilliseconds;
  if (!(interval > 0.0f))
    engine::Log::Warning("ServerTestInterval " + std::to_string(interval) + " is not above 0; checking every 2 s");
  if (timeout <= 0)
    engine::Log::Warning("ServerTestTimeout " + std::to_string(timeout) + " is not above 0; waiting 5000 ms");
}

void ServerAvailabilityManager::CheckServerAvailability(std::string url) {
  if (m_looping) StopRoutine(m_loop);
  if (url != m_url) ++m_session;  // answers about the old address say nothing of the new one
  m_url = std::move(url);
  m_looping = true;
  m_loop = StartRoutine(CheckLoop());
}

void ServerAvailabilityManager::StopCheckingServerAvailability() {
  if (m_looping) StopRoutine(m_loop);
  m_looping = false;
  ++m_session;
  m_hasNotified = false;
  m_isDeadStart = false;
}

engine::Routine ServerAvailabilityManager::CheckLoop() {
  for (;;) {
    co_await engine::WaitForSecondsRealtime{m_interval};
    StartCheck();
  }
}

void ServerAvailabilityManager::StartCheck() {
  auto* web = GetGameObject().GetWorld().GetSystem<engine::WebRequestSystem>();
  if (!web) {
    engine::Log::Error("No web requests in this world; server availability not checked: " + m_url);
    return;
  }
  const std::uint64_t number = ++m_nextCheck;
  const std::uint64_t session = m_session;
  // The answer finds the component through its object's handle: it may be gone by then.
  web->Send(engine::WebRequest::Head(m_url, m_timeoutMs / 1000.0),
            [self = engine::Ref<ServerAvailabilityManager>(this), number, session](const engine::WebResponse& response) {
              ServerAvailabilityManager* manager = self.Get();
              if (!manager || session != manager->m_session || number < manager->m_lastReported) return;
              manager->m_lastReported = number;
              manager->Report(response.IsSuccess());
            });
}

void ServerAvailabilityManager::Report(bool available) {
  if (available == m_lastAvailability && m_hasNotified) return;
  if (!m_hasNotified && !available) m_isDeadStart = true;
  m_lastAvailability = available;
  m_hasNotified = true;
  observing::ObserverHub::NotifyObservers(runtime::ServerAvailabilityMessage(available, m_url));
}

}  // namespace vantrel::server_availability
