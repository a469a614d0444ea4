#include "engine/messaging/cloud_messaging_sdk.hpp"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/text/secret_tail.hpp"

namespace engine::messaging {

CloudMessagingSdk::~CloudMessagingSdk() = default;

CloudMessagingSdk::ListenerId CloudMessagingSdk::AddListener(CloudMessagingEvents events) {
  const ListenerId id = m_nextId++;
  m_listeners.emplace_back(id, std::move(events));
  return id;
}

void CloudMessagingSdk::RemoveListener(ListenerId id) {
  std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void CloudMessagingSdk::Start() {
  const bool first = !m_started;
  OnStart(first);
  if (!first) return;
  m_started = true;
  // The token comes first, so that a message handled at once finds the device registered.
  if (std::optional<std::string> token = DeviceToken()) Deliver({std::move(token), std::nullopt});
  Pump();
}

void CloudMessagingSdk::Pump() {
  if (!m_started) return;
  std::vector<Arrival> arrivals;
  {
    std::lock_guard lock(m_mutex);
    arrivals.swap(m_arrivals);
  }
  for (const Arrival& arrival : arrivals) Deliver(arrival);
}

void CloudMessagingSdk::Arrive(std::optional<std::string> token, std::optional<CloudMessage> message) {
  std::lock_guard lock(m_mutex);
  m_arrivals.push_back({std::move(token), std::move(message)});
}

void CloudMessagingSdk::DeliverNowOrHold(std::optional<std::string> token, std::optional<CloudMessage> message) {
  Arrive(std::move(token), std::move(message));
  Pump();
}

void CloudMessagingSdk::Deliver(const Arrival& arrival) {
  // A listener may remove itself or add another while it hears an event: walk a copy.
  const auto listeners = m_listeners;
  if (arrival.token) {
    OnTokenDelivered(*arrival.token);
    for (const auto& [id, events] : listeners)
      if (events.tokenReceived) events.tokenReceived(*arrival.token);
  }
  if (arrival.message) {
    OnMessageDelivered(*arrival.message);
    for (const auto& [id, events] : listeners)
      if (events.messageReceived) events.messageReceived(*arrival.message);
  }
}

CloudMessagingSdk& CloudMessagingSdk::Shared() {
  if (!s_shared.Get()) s_shared = std::shared_ptr<CloudMessagingSdk>(std::make_shared<DesktopCloudMessaging>());
  return *s_shared.Get();
}

void CloudMessagingSdk::Install(std::shared_ptr<CloudMessagingSdk> sdk) { s_shared = std::move(sdk); }

void DesktopCloudMessaging::RefreshToken(std::string token) {
  const FileResult written = WriteFileAtomically(Paths::PersistentDataPath() / kTokenFileName, token);
  if (!written) Log::Warning("Cloud messaging: the new token could not be kept: " + written.error);
  Arrive(std::move(token), std::nullopt);
}

std::filesystem::path DesktopCloudMessaging::LogPath() { return Paths::PersistentDataPath() / kLogFileName; }

std::optional<std::string> DesktopCloudMessaging::DeviceToken() {
  const std::filesystem::path path = Paths::PersistentDataPath() / kTokenFileName;
  if (std::optional<std::string> kept = ReadWholeFile(path); kept && !kept->empty()) return kept;
  // Shaped like the service's tokens: an instance part, a colon and a long random tail.
  static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
  std::random_device entropy;
  std::string token;
  for (int i = 0; i < 22; ++i) token += kAlphabet[entropy() % 64];
  token += ":APA91b";
  for (int i = 0; i < 134; ++i) token += kAlphabet[entropy() % 64];
  const FileResult written = WriteFileAtomically(path, token);
  if (!written) Log::Warning("Cloud messaging: the device token could not be kept: " + written.error);
  return token;
}

void DesktopCloudMessaging::OnStart(bool first) {
  if (first) WriteLine(nlohmann::ordered_json{{"event", "start"}}.dump());
}

void DesktopCloudMessaging::OnTokenDelivered(const std::string& token) {
  WriteLine(nlohmann::ordered_json{{"event", "token"}, {"token", SecretTail(token)}}.dump());
}

void DesktopCloudMessaging::OnMessageDelivered(const CloudMessage& message) {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  for (const auto& [key, value] : message.data) data[key] = value;
  // Push data is outside input: replace what is not UTF-8 rather than fail on it.
  WriteLine(nlohmann::ordered_json{{"event", "message"}, {"from", message.from}, {"data", std::move(data)}}.dump(
      -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void DesktopCloudMessaging::WriteLine(const std::string& line) {
  const FileResult written = AppendToFile(LogPath(), line + "\n");
  if (written || m_writeFailureLogged) return;
  m_writeFailureLogged = true;
  Log::Warning("Cloud messaging: its log could not be written: " + written.error);
}

}  // namespace engine::messaging
